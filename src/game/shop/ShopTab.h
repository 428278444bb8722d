#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace engine {
class Button;
class SceneObject;
} // namespace engine

namespace game {

class AudioManager;

/// What the shop's tabs of both levels have in common: a page, and a button that grows while the page is shown.
class ShopTab {
public:
    // Set by the scene.
    /// The page. Without one the tab is never activated.
    engine::Ref<engine::SceneObject> _view;
    engine::Ref<engine::Button> _button;

    void SetInteractable(bool interactable);

protected:
    /// Makes `select` the one thing that the button does, with the shop's click and pulse.
    void WireButton(engine::Action select, AudioManager& audioManager, const engine::AudioClip& clickSFX);
    void ShowPage(bool shown, float buttonScale, float seconds);

private:
    engine::Vec3 _initialScale{1};
};

} // namespace game
