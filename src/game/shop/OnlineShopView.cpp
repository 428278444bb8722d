/*
 * Slides and fades the shop window and decides which tabs are active and which can be pressed.
 * OnCreate notes the panel's resting place, wires the categories and opens the first. Each
 * selection goes through SetActiveCategory, which activates one category, deactivates the rest and
 * tells listeners. Closing can be refused by the tutorial; otherwise OnHide lets listeners react
 * while the window is still moving.
 */
#include "game/shop/OnlineShopView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/VibrationController.h"
#include "game/tutorial/InstructorUI.h"
#include "game/tutorial/OnlineShopPcComponentStep.h"
#include "game/tutorial/OnlineShopProductStep.h"

#include <algorithm>

namespace game {

using engine::HapticPreset;
namespace tween = engine::tween;

void OnlineShopView::Construct(InstructorUI& instructorUI, AudioManager& audioManager) {
    _instructorUI = instructorUI;
    _audioManager = audioManager;
}

void OnlineShopView::OnCreate() {
    // Must be read before Show or Hide moves the panel, since both work out their positions from
    // it.
    _initialPosition = _onlineShopUI->LocalPosition();
    for (CategoryView& category : _categories) {
        category.Initialize([this](CategoryView& selected) { SetActiveCategory(selected, false); }, *_audioManager,
                            _clickSfx);
        // Done for each category because a press passes false for isFirstTime and would not pick a
        // sub-tab itself.
        category.ActivateFirstSubcategoryAtStart();
    }
    if (!_categories.empty()) {
        SetActiveCategory(_categories.front(), true);
    }
}

void OnlineShopView::Show() {
    if (_isShowing) {
        return;
    }
    _isShowing = true;
    _canvasGroup->SetTakesInput(true);
    tween::Fade(*_canvasGroup, 1, _tweenDuration).SetEase(_tweenEase);
    // With a resting y of 20, the panel starts at -980 and slides up.
    _onlineShopUI->SetLocalPosition(HiddenPosition());
    tween::MoveLocal(*_onlineShopUI, _initialPosition, _tweenDuration).SetEase(_tweenEase);
}

void OnlineShopView::Hide() {
    if (!_isShowing) {
        return;
    }
    // Returns before any state changes, so the window stays open and OnHide is not raised.
    if (OnlineShopPcComponentStep::IsActive || OnlineShopProductStep::IsActive) {
        _instructorUI->UpdateText(LocalizationManager::GetTranslate("Text_Tutrorial_34"));
        VibrationController::CallVibration("Hide OnlineShop on Tutorial", HapticPreset::HeavyImpact);
        return;
    }
    _isShowing = false;
    _canvasGroup->SetTakesInput(false);
    // The slide takes half as long as the fade, 0.25 s against 0.5 s by default. The panel goes
    // back to its resting place only once the fade has ended and it can't be seen.
    tween::Fade(*_canvasGroup, 0, _tweenDuration).SetEase(_tweenEase).OnComplete([this] {
        _onlineShopUI->SetLocalPosition(_initialPosition);
    });
    tween::MoveLocal(*_onlineShopUI, HiddenPosition(), _tweenDuration / 2).SetEase(_tweenEase);
    OnHide.Raise();
    VibrationController::CallVibration("Hide OnlineShop", HapticPreset::LightImpact);
}

void OnlineShopView::SetAllowedCategories(Names allowedCategories, Names allowedSubCategories) {
    // Replaces the earlier sets rather than adding to them; an empty category set disables every
    // tab.
    _allowedCategories = std::move(allowedCategories);
    _allowedSubCategories = std::move(allowedSubCategories);
    UpdateCategoryInteractability();
}

void OnlineShopView::SetAllCategoriesAllowed() {
    Names categories;
    Names subCategories;
    for (CategoryView& category : _categories) {
        categories.insert(category.CategoryName());
        for (const SubCategoryView& subCategory : category.GetSubCategories()) {
            subCategories.insert(subCategory.SubCategoryName());
        }
    }
    SetAllowedCategories(std::move(categories), std::move(subCategories));
}

CategoryView* OnlineShopView::GetCategoryByName(std::string_view categoryName) {
    const auto category = std::ranges::find(_categories, categoryName, &CategoryView::CategoryName);
    // Points into _categories, so it holds only while that vector is unchanged; an unknown name
    // gives null.
    return category != _categories.end() ? &*category : nullptr;
}

void OnlineShopView::SetActiveCategory(CategoryView& category, bool isFirstTime) {
    for (CategoryView& each : _categories) {
        if (&each == &category) {
            each.Activate(isFirstTime);
        } else {
            each.DeactivateView();
        }
    }
    // Also raised from OnCreate for the first category, without a press.
    OnCategorySelected.Raise(category);
}

void OnlineShopView::UpdateCategoryInteractability() {
    for (CategoryView& category : _categories) {
        const bool allowed = _allowedCategories.contains(category.CategoryName());
        category.SetInteractable(allowed);
        for (SubCategoryView& subCategory : category.GetSubCategories()) {
            // Sub-tabs are matched by name alone, so one entry covers sub-tabs of that name in
            // each allowed category.
            subCategory.SetInteractable(allowed && _allowedSubCategories.contains(subCategory.SubCategoryName()));
        }
    }
}

} // namespace game
