/*
 * Declares a crosshair target with two pieces of state: whether its tool is on the stand, and
 * whether a use is accepted now. A use that gets past the lock switches the second off for a
 * while, even if the tool does not move.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/data/IInteractable.h"

namespace engine {
class Outline;
}

namespace game {

class AudioManager;
class BoxController;
class HandInstrumentControllerBase;
class UIInfo;

/// The stand of a hand tool. Using it takes the tool, or puts it back.
class InstrumentHolder : public engine::Component, public IInteractable {
public:
    // Set by the scene.
    engine::Ref<HandInstrumentControllerBase> _instrument;
    engine::Sprite _icon;
    // A key for LocalizationManager, not the text itself.
    std::string _nameKey;
    engine::Ref<engine::Outline> _outline;
    engine::AudioClip _takeSfx;
    engine::AudioClip _placeSfx;

    void Construct(BoxController& boxController, UIInfo& uIInfo, AudioManager& audioManager);

    void Interact() override;
    void OnRay(bool isRay) override;
    // While false, InteractController does not take the stand as a new target.
    bool CanInteract() const override { return _canInteract; }
    void SetCanInteract(bool canInteract) { _canInteract = canInteract; }
    std::string_view NameType() const override { return "InstrumentHolder"; }

private:
    void HandOut();
    void TakeBack();

    engine::Ref<BoxController> _boxController;
    engine::Ref<AudioManager> _audioManager;
    engine::Ref<UIInfo> _uIInfo;
    // The tool's own layer, read in Construct and put back by TakeBack.
    int _previousLayer = 0;
    bool _canInteract = true;
    bool _haveInstrument = true;
};

} // namespace game
