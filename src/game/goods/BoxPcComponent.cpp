/*
 * Builds the component's model hidden inside the box, and on opening grows it while the closed
 * body shrinks. `CreateBoxChild` must run before `Open`, which uses the model without a check.
 */
#include "game/goods/BoxPcComponent.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/data/PCComponentConfig.h"
#include "game/goods/BoxController.h"

namespace game {

using engine::Vec3;

void BoxPcComponent::CreateBoxChild() {
    // A second call keeps the model that is already there.
    if (_boxChildObj) {
        return;
    }
    _boxChildObj = GetScene().Instantiate(PCComponentConfig->Template(), &Object());
    _boxChildObj->SetLocalRotation(engine::NO_ROTATION);
    _boxChildObj->SetLocalPosition(Vec3(0));
    _boxChildObj->SetLocalScale(Vec3(0));
    _boxChildObj->SetActive(false);
}

void BoxPcComponent::Open(float openDuration) {
    _isOpen = true;
    _boxChildObj->SetActive(true);
    engine::tween::Scale(*_boxChildObj, Vec3(1), openDuration);
    // The body is switched off only when the shrinking is done, or it would vanish at once.
    engine::tween::Scale(*_boxObj, Vec3(0), openDuration).OnComplete([this] { _boxObj->SetActive(false); });
    OnBoxOpen.Raise(*this);
}

void BoxPcComponent::Close(float /*closeDuration*/) {
    // `_isOpen` and the model stay as they are.
    OnBoxClose.Raise(*this);
}

void BoxPcComponent::OnRay(bool isRay) {
    if (!_boxController->HasBox()) {
        Highlight(isRay, PCComponentConfig->Name(), PCComponentConfig->Icon());
    }
}

} // namespace game
