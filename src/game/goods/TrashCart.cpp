/*
 * Throws the carried box into the cart. Interact accepts a usable box that is not a tray, detaches
 * it from play and starts one tween sequence that opens the lid, flings and shrinks the box and
 * closes the lid. FinishOff runs when the shrinking ends and destroys the box.
 */
#include "game/goods/TrashCart.h"

#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/LayerController.h"
#include "game/goods/BoxBase.h"
#include "game/goods/BoxController.h"
#include "game/presentation/AudioManager.h"

namespace game {

using engine::Ease;
namespace tween = engine::tween;

namespace {

constexpr float VOLUME_OFFSET = -0.2f;

} // namespace

void TrashCart::Construct(BoxController& boxController, AudioManager& audioManager) {
    _boxController = boxController;
    _audioManager = audioManager;
}

void TrashCart::OnCreate() {
    _outline = Object().Get<engine::Outline>();
    // Both the start and the end of the lid's animation go back to this rotation.
    _initialLidRotation = _lid->LocalEuler();
}

void TrashCart::OnRay(bool isRay) {
    _outline->SetEnabled(isRay && IsBoxOffered());
}

void TrashCart::Interact() {
    if (!IsBoxOffered()) {
        return;
    }
    // Raised before the box is discarded, so listeners still find it in the hand.
    onTrashed.Raise();
    AnimateLidAndThrow();
    _boxController->RemoveButtons();
}

bool TrashCart::IsBoxOffered() const {
    return _boxController->HasUsableBox() && !_boxController->IsTrayBox();
}

void TrashCart::AnimateLidAndThrow() {
    BoxBase& box = *_boxController->Box();
    engine::SceneObject& object = box.Object();
    box.OnRay(false);
    LayerController::SetLayerRecursively(object, engine::DEFAULT_LAYER);
    box.Discard();

    // Starts the lid from its resting pose even if an earlier throw left it partly open.
    _lid->SetLocalEuler(_initialLidRotation);
    // The joined jump, spin and shrink overlap. At the default throw duration of 1.3 seconds the
    // shrink takes 1.3 * 1.4 = 1.82 seconds, so it outlasts the other two.
    engine::Sequence(*this)
        .Append(tween::RotateLocal(*_lid, {_lidOpenAngle, 90, 0}, _lidAnimationDuration))
        .AppendCallback([this] { _audioManager->PlaySfx(_throwSfx, VOLUME_OFFSET); })
        .Append(tween::Jump(object, _trashPos->Position(), _throwPower, _throwDuration).SetEase(Ease::OutBack))
        .Join(tween::Rotate(object, {0, 0, 720}, _throwDuration, tween::Turn::Beyond360))
        .Join(tween::Scale(object, engine::Vec3(0), _throwDuration * 1.4f)
                  .SetEase(Ease::OutBack)
                  .OnStart([this] { _audioManager->PlaySfx(_trashSfx, VOLUME_OFFSET); })
                  .OnComplete([this, &box] { FinishOff(box); }))
        .Append(tween::RotateLocal(*_lid, _initialLidRotation, _lidAnimationDuration).SetEase(Ease::InQuad))
        .OnComplete([this] { _outline->SetEnabled(false); });
}

void TrashCart::FinishOff(BoxBase& box) {
    // By now the hand may hold something else, so the controller destroys the box only if it is
    // still the one thrown.
    if (_boxController->Box() == &box) {
        _boxController->DestroyBox();
    } else {
        box.DestroyBox(BoxController::DESTROY_DURATION);
    }
    _outline->SetEnabled(false);
    OnBoxDestroy.Raise(box);
}

} // namespace game
