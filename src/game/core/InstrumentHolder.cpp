/*
 * Moves a tool between stand and hand, with _haveInstrument choosing between HandOut and TakeBack.
 * Both move the tool first and then set its layer, the flag, the outline and the sound. The place
 * button of a held tool arrives at Interact too, so the lock and the box test apply to it as well.
 */
#include "game/core/InstrumentHolder.h"

#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "game/core/HandInstrumentControllerBase.h"
#include "game/core/LayerController.h"
#include "game/goods/BoxController.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/UIInfo.h"

namespace game {
namespace {

// Longer than the tool's 0.5 second tween, so a take has ended, and its animator is on, before the
// next use puts the tool back.
constexpr float LOCK_SECONDS = 1;

} // namespace

void InstrumentHolder::Construct(BoxController& boxController, UIInfo& uIInfo, AudioManager& audioManager) {
    _boxController = boxController;
    _uIInfo = uIInfo;
    _audioManager = audioManager;
    _instrument->Init(*this);
    _outline->SetEnabled(false);
    _previousLayer = _instrument->Object().Layer();
}

void InstrumentHolder::Interact() {
    if (_boxController->HasBox() || !_canInteract) {
        return;
    }
    _canInteract = false;
    After(LOCK_SECONDS, [this] { _canInteract = true; });

    // If another tool is in the hand nothing moves, yet the lock has already started.
    if (!_haveInstrument) {
        TakeBack();
    } else if (_instrument->CanTake()) {
        HandOut();
    }
}

void InstrumentHolder::OnRay(bool isRay) {
    if (_boxController->HasBox()) {
        return;
    }
    // An empty stand stays outlined, yellow, or green under the crosshair; a full one is outlined
    // only under the crosshair.
    _outline->SetEnabled(isRay || !_haveInstrument);
    if (!_haveInstrument) {
        _outline->SetColor(isRay ? engine::colors::GREEN : engine::colors::YELLOW);
    }
    _uIInfo->FollowRay(isRay, LocalizationManager::GetTranslate(_nameKey), _icon);
}

void InstrumentHolder::HandOut() {
    _instrument->Take();
    LayerController::SetLayerRecursively(_instrument->Object(), LayerController::OnHandLayer);
    _haveInstrument = false;
    _outline->SetEnabled(true);
    _outline->SetColor(engine::colors::YELLOW);
    _audioManager->PlaySfx(_takeSfx);
}

void InstrumentHolder::TakeBack() {
    _instrument->Place();
    LayerController::SetLayerRecursively(_instrument->Object(), _previousLayer);
    _haveInstrument = true;
    _outline->SetEnabled(false);
    _outline->SetColor(engine::colors::GREEN);
    _audioManager->PlaySfx(_placeSfx);
}

} // namespace game
