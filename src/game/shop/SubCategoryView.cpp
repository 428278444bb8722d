/*
 * Ties a sub-tab's button to its page: a click shows the page through ShopTab and then reports the
 * sub-tab to the callback given to Initialize.
 */
#include "game/shop/SubCategoryView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void SubCategoryView::Initialize(Callback onActivateCallback, float tweenDuration, float selectedScale,
                                 AudioManager& audioManager, const engine::AudioClip& clickSFX) {
    // Stored before the button check, so a sub-tab without a button still has what Activate needs.
    _onActivateCallback = std::move(onActivateCallback);
    _tweenDuration = tweenDuration;
    _selectedScale = selectedScale;
    if (!_button) {
        engine::Log::Error("Button is not assigned for subcategory {}", _subCategoryName);
        return;
    }
    WireButton([this] { Activate(false); }, audioManager, clickSFX);
    for (const engine::SceneObject* object : {_view.Get(), &_button->Object()}) {
        // Either object may lack an image, and the page itself may be missing; both cases are
        // passed over.
        if (engine::Image* image = object ? object->Find<engine::Image>() : nullptr) {
            image->SetColor(_color);
        }
    }
}

void SubCategoryView::Activate(bool firstTime) {
    ShowPage(true, _selectedScale, _tweenDuration);
    if (_view && !firstTime) {
        _onActivateCallback(*this);
    }
}

void SubCategoryView::Deactivate() {
    ShowPage(false, 1, _tweenDuration);
}

} // namespace game
