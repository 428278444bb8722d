/*
 * Runs one top tab: a press on its button goes to the callback given by the owner, which decides
 * what tab is active. A press on a sub-tab is raised as OnSubCategorySelected, and the category
 * listens to its own event to deactivate the other sub-tabs. Initialize has to come first, since
 * it wires both paths.
 */
#include "game/shop/CategoryView.h"

#include "engine/ui/Button.h"

namespace game {

void CategoryView::Initialize(std::function<void(CategoryView&)> setCategoryCallback, AudioManager& audioManager,
                              const engine::AudioClip& clickSFX) {
    if (!_button) {
        engine::Log::Error("Button is not assigned for category {}", _categoryName);
        return;
    }
    // The closures here and below capture `this`, so moving the category afterwards would leave
    // them with a stale address.
    WireButton([this, select = std::move(setCategoryCallback)] { select(*this); }, audioManager, clickSFX);
    for (SubCategoryView& subCategory : _subCategories) {
        subCategory.Initialize([this](SubCategoryView& selected) { OnSubCategorySelected.Raise(selected); },
                               TWEEN_DURATION, _btnSelectedScale, audioManager, clickSFX);
    }
    OnSubCategorySelected.Add(_button, [this](SubCategoryView& selected) { OnSubCategoryActivated(selected); });
}

void CategoryView::Activate(bool firstTime) {
    ShowPage(true, _btnSelectedScale, TWEEN_DURATION);
    if (_view && firstTime) {
        ActivateFirstSubcategoryAtStart();
    }
}

void CategoryView::DeactivateView() {
    ShowPage(false, 1, TWEEN_DURATION);
}

void CategoryView::ActivateFirstSubcategoryAtStart() {
    if (!_subCategories.empty()) {
        _subCategories.front().Activate(true);
    }
}

void CategoryView::OnSubCategoryActivated(const SubCategoryView& subCategory) {
    for (SubCategoryView& other : _subCategories) {
        // Compares addresses, so the argument must be the element of _subCategories itself; a copy
        // would deactivate them all.
        if (&other != &subCategory) {
            other.Deactivate();
        }
    }
}

} // namespace game
