#pragma once

#include "engine/math/Color.h"
#include "game/shop/ShopTab.h"

#include <string>

namespace game {

/// A sub-tab of the shop, whose page is one list of offers.
class SubCategoryView : public ShopTab {
public:
    using Callback = std::function<void(SubCategoryView&)>;

    // Set by the scene.
    std::string _subCategoryName;
    /// Tints the images of the page and the button.
    engine::Color _color = engine::colors::WHITE;

    const std::string& SubCategoryName() const { return _subCategoryName; }

    void Initialize(Callback onActivateCallback, float tweenDuration, float selectedScale, AudioManager& audioManager,
                    const engine::AudioClip& clickSFX);
    /// Unless it is the first time, the category hears of it and hides its other sub-tabs.
    void Activate(bool firstTime);
    void Deactivate();

private:
    Callback _onActivateCallback;
    float _selectedScale = 1;
    float _tweenDuration = 0;
};

} // namespace game
