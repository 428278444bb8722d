#pragma once

#include "game/data/PCComponentConfig.h"
#include "game/tutorial/OnlineShopStep.h"

#include <optional>

namespace engine {
class Image;
}

namespace game {

class CategoryView;
class SubCategoryView;
class Table;

/// Buying one component of each kind. After a restart it asks only for those that the club still lacks.
class OnlineShopPcComponentStep : public OnlineShopStep {
public:
    enum class TutorialType {
        None,
        OpenOnlineShop,
        BuyCase,
        BuyMonitor,
        BuyKeyboard,
        BuyMouse,
        BuyChair,
        CloseOnlineShop
    };

    /// Something is still to be bought, and the shop refuses to close.
    static inline bool IsActive = false;
    static inline TutorialType CurrentTutorialType = TutorialType::None;

    // Set by the scene.
    engine::Ref<engine::SceneObject> _targetPos;
    engine::Ref<engine::SceneObject> _arrow;
    engine::Ref<engine::Image> _monitorBtn, _keyboardBtn, _mouseBtn, _chairBtn;
    engine::Ref<engine::Image> _closeBtn;
    engine::Ref<Table> _table; ///< the one that the components are for

    void StartStep() override;
    bool OnComplete() const override { return _isCompleted; }
    bool HasKeptItsGoods() const override;
    void RestoreLocks() override;
    void ReleaseLocks() override;
    std::string_view TypeName() const override { return "OnlineShopPcComponentStep"; }

private:
    struct Purchase;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnShopOpened();
    void OnBuy(const PCComponentConfig* config);
    void OnCategorySelected(const SubCategoryView& subCategory);
    void OnCloseOnlineShop();

    std::vector<Purchase> ShoppingList() const;
    std::optional<Purchase> CurrentPurchase() const;
    /// The first on the list that is neither in a box nor installed.
    std::optional<Purchase> NextPurchase() const;
    bool IsBought(ComponentType type) const;
    void AskForNextPurchase();
    void TransitionToNextState(TutorialType next, int textIndex);
    void PulseBuyButton(ComponentType type);

    CategoryView* _pcComponentsCategory = nullptr;
    bool _isCompleted = false;
};

} // namespace game
