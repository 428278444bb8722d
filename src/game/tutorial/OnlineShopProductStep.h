#pragma once

#include "game/tutorial/OnlineShopStep.h"

namespace engine {
class Image;
}

namespace game {

class BoxBase;
class CategoryView;
class PlayGameTutorialState;
class ShelfContainer;
class TrashCart;
struct ProductData;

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

    void StartStep() override;
    bool OnComplete() const override { return _complate; }
    void ReleaseLocks() override;
    std::string_view TypeName() const override { return "OnlineShopProductStep"; }

private:
    bool _complate = false;
};

} // namespace game
