#pragma once

#include "engine/math/Math.h"
#include "game/customers/CustomerState.h"

namespace game {

class BoxController;
class MessageManager;
class ProductsManager;
class ProductData;

/// Walks to the reserved table, plays for the booked time and orders something on the way.
class PlayGameState : public CustomerState {
public:
    static constexpr float DISTANCE_THRESHOLD = 0.5f; ///< metres from the seat at which the customer sits down
    static constexpr float TWEEN_DURATION = 0.25f;    ///< seconds of sitting down and of standing up
    static constexpr float REQUEST_PRODUCT_TIME = 5;  ///< seconds from sitting down to the order

    engine::Event<const ProductData*> onRequestProduct;
    engine::Event<const ProductData*> onTakeProduct;

    void Construct(ProductsManager& productsManager, BoxController& boxController, MessageManager& messageManager);

    void Enter() override;
    void Exit() override;
    void Interact() override;
    void OnRay(bool isRay) override;
    std::string_view TypeName() const override { return "PlayGameState"; }

    bool IsPlaying() const { return _isPlaying; }
    /// What the customer is waiting to be served, or none.
    const ProductData* PendingRequest() const { return _canRequestProduct ? _currentRequestProduct : nullptr; }

protected:
    virtual void EnterPc();
    virtual void NextState();
    virtual void RequestProduct();

    /// Sits down on reaching the seat and orders in due time. Returns whether the customer is playing.
    bool SitAndOrder();
    void TakeSeat();
    /// The sit-down move is over and the table knows.
    bool IsSeated() const { return _isSeated; }
    void Order(const ProductData& product);
    void ExitPc();
    void WalkOn(StateBase& next);

    engine::Ref<ProductsManager> _productsManager;
    bool _canRequestProduct = true; ///< an order may still come, or is open

private:
    void Update() override;
    void SlideTo(engine::Vec3 position, engine::Action then);
    bool IsOfferedTray() const;
    void TakeProduct();
    void CloseRequest();

    engine::Vec3 _targetPos{0};
    engine::Ref<BoxController> _boxController;
    engine::Ref<MessageManager> _messageManager;
    const ProductData* _currentRequestProduct = nullptr;
    bool _isPlaying = false;
    bool _isSeated = false;
    float _requestProductTimer = 0; ///< seconds
    float _gameTime = 0;            ///< seconds played
};

} // namespace game
