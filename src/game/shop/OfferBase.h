#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

class AudioManager;
class OnlineShopManager;

/// One row of a shop list. It fills itself anew whenever it is shown and when the language changes.
class OfferBase : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Image> _typeImage;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<engine::Label> _descriptionText;
    engine::AudioClip _clickSfx;

    engine::Image* BuyButtonImage() const;

    virtual void Buy() = 0;

protected:
    /// Renders the row, whose model has been set, and names it and its buy button after `assetName`.
    void Initialize(OnlineShopManager& onlineShopManager, AudioManager& audioManager, const std::string& assetName);
    virtual void Render() = 0;

    engine::Ref<OnlineShopManager> _onlineShopManager;

private:
    void OnCreate() override;
    void OnEnable() override { RenderIfInit(); }
    void OnDestroy() override;

    void RenderIfInit();

    engine::Ref<AudioManager> _audioManager;
    bool _isInit = false;
};

} // namespace game
