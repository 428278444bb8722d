#pragma once

#include "engine/math/Math.h"
#include "game/tutorial/OnlineShopStep.h"

namespace engine {
class Image;
}

namespace game {

class BoxController;
class BoxProducts;
class CategoryView;
class PlayGameTutorialState;
class ShelfContainer;
class TrashCart;
class ProductData;

/// The whole way of a drink, from the shop to a customer's table. It is never stored as done; after a restart it goes
/// on from wherever the drink has got to.
class OnlineShopProductStep : public OnlineShopStep {
public:
    enum class TutorialType {
        None,
        OpenOnlineShop,
        BuyCola,
        GetBox,
        Shielf,
        Musor,
        TakeProductFromShielf,
        GiveProductToNpc
    };

    /// The drink is still to be bought, and the shop refuses to close.
    static inline bool IsActive = false;
    static inline TutorialType CurrentTutorialType = TutorialType::None;

    // Set by the scene.
    engine::Ref<engine::Image> _productCategoryBtn;
    engine::Ref<engine::SceneObject> _handUI;
    engine::Ref<PlayGameTutorialState> _firstNpcPlayGameState;  ///< orders
    engine::Ref<PlayGameTutorialState> _secondNpcPlayGameState; ///< only plays
    engine::Ref<engine::SceneObject> _arrow;
    engine::Ref<engine::SceneObject> _notebookPos, _boxSpawnPos, _trashPos, _shielfPos;
    std::vector<engine::Ref<ShelfContainer>> _shielfContainer;
    engine::Ref<TrashCart> _trashCart;
    const ProductData* _productData = nullptr;

    void Construct(UITargetIndicator& indicator, InstructorUI& instructorUI, PulsatingButton& pulsatingButton,
                   OnlineShopManager& onlineShopManager, OnlineShopView& onlineShopView, AdminPC& adminPC,
                   BoxController& boxController);

    void StartStep() override;
    bool OnComplete() const override { return _complate; }
    void ReleaseLocks() override;
    std::string_view TypeName() const override { return "OnlineShopProductStep"; }

private:
    enum class Task;

    Task CurrentTask() const { return static_cast<Task>(DescriptionIndex()); }
    /// A handler for any event, which ignores it unless the player has been asked for that task.
    auto InTurn(Task task, void (OnlineShopProductStep::*handler)()) {
        return [this, task, handler](auto&&...) {
            if (IsRunning() && CurrentTask() == task) {
                (this->*handler)();
            }
        };
    }

    void OnEnable() override;
    void OnDisable() override;

    // The run, in order.
    void OnNpcRequestProduct();
    void OnShopOpen();
    void OnCategorySelected(const CategoryView& category);
    void OnBuy();
    void OnShopClosed();
    void OnBoxTaked();
    void OnBoxOpened();
    void OnProductOnShelf();
    void OnBoxTrashed();
    void OnTakeProcuct();
    void OnNpcTakeProduct();
    void NpcEndGame();
    void EndTutorial();

    /// Goes on from where a drink that was bought in an earlier run is now. False when there is none.
    bool Resume();
    /// Points over the drink's box, and keeps the arrow there until it is taken.
    void AskForBox();
    void Update() override;
    void TransitionToNextState(Task task, TutorialType next);
    /// Moves the marker; a hidden one is shown, with the indicator in that colour.
    void PointAt(engine::Vec3 position, engine::Color color = engine::colors::GREEN);
    std::vector<BoxProducts*> DrinkBoxes() const;
    /// The one just delivered, or else one left from before a restart. None when there is neither.
    BoxProducts* BoxToFetch() const;
    void FollowDrinkBoxes();

    engine::Ref<BoxController> _boxController;
    engine::Ref<BoxProducts> _boxToFetch;
    bool _complate = false;
};

} // namespace game
