#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "game/shop/CategoryView.h"

#include <set>
#include <string_view>

namespace engine {
class CanvasGroup;
} // namespace engine

namespace game {

class InstructorUI;

/// The shop's window, with its tabs.
class OnlineShopView : public engine::Component {
public:
    using Names = std::set<std::string>;

    // Set by the scene.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    /// The panel that slides.
    engine::Ref<engine::SceneObject> _onlineShopUI;
    float _tweenDuration = 0.5f;
    engine::Ease _tweenEase = engine::Ease::OutSine;
    std::vector<CategoryView> _categories;
    engine::AudioClip _clickSfx;

    /// Raised as the window starts to close.
    engine::Event<> OnHide;
    engine::Event<CategoryView&> OnCategorySelected;

    void Construct(InstructorUI& instructorUI, AudioManager& audioManager);

    bool IsShowing() const { return _isShowing; }
    void Show();
    /// Refused while the tutorial waits for a purchase.
    void Hide();

    /// A sub-tab can be pressed only when its category is allowed too.
    void SetAllowedCategories(Names allowedCategories, Names allowedSubCategories);
    void SetAllCategoriesAllowed();
    CategoryView* GetCategoryByName(std::string_view categoryName);

private:
    /// Canvas units from the shown position.
    static constexpr float HIDE_Y_OFFSET = -1000;

    void OnCreate() override;

    engine::Vec3 HiddenPosition() const { return _initialPosition + engine::UP * HIDE_Y_OFFSET; }
    void SetActiveCategory(CategoryView& category, bool isFirstTime);
    void UpdateCategoryInteractability();

    engine::Ref<InstructorUI> _instructorUI;
    engine::Ref<AudioManager> _audioManager;
    Names _allowedCategories;
    Names _allowedSubCategories;
    engine::Vec3 _initialPosition{0};
    bool _isShowing = false;
};

} // namespace game
