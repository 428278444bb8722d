/*
 * Moves a box between the world and the player's hand and finally destroys it. Interact hands the
 * box to the controller, which calls Take back; from then until a throw with force the collider is
 * off and the body kinematic. An active `BoxSwing` marks arrival in the hand, and Throw relies on
 * it.
 */
#include "game/goods/BoxBase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/goods/BoxController.h"
#include "game/goods/BoxSwing.h"
#include "game/presentation/UIInfo.h"

namespace game {

using engine::Vec3;
namespace tween = engine::tween;

void BoxBase::Construct(BoxController& boxController, UIInfo& uIInfo) {
    _boxController = boxController;
    _uIInfo = uIInfo;
    _outline = Object().Get<engine::Outline>();
    _collider = Object().Get<engine::BoxCollider>();
    _rb = Object().Get<engine::RigidBody>();
    _boxSwing = Object().Get<BoxSwing>();
}

void BoxBase::Interact() {
    if (_boxController->HasBox()) {
        return;
    }
    _outline->SetEnabled(false);
    _boxController->TakeObj(*this, true);
    _uIInfo->Hide();
}

void BoxBase::Take(engine::SceneObject& parent) {
    _collider->SetEnabled(false);
    _rb->SetKinematic(true);
    Object().SetParent(&parent);
    tween::MoveLocal(Object(), Vec3(0), TWEEN_DURATION);
    // Arrival is flagged only when the turn ends, so Throw refuses for the first half second.
    tween::RotateLocal(Object(), Vec3(0), TWEEN_DURATION).OnComplete([this] { _boxSwing->Active(); });
    OnBoxTaken.Raise(*this);
}

bool BoxBase::Throw(bool addForce) {
    if (!_boxSwing->IsActive()) {
        return false;
    }
    LeaveHand();
    if (addForce) {
        _collider->SetEnabled(true);
        _rb->SetKinematic(false);
        _rb->AddImpulse(Object().Forward() * 2.0f);
    }
    return true;
}

void BoxBase::Discard() {
    _isUsedUp = true;
    // A tween still running would go on pulling the box about and then activate the swing of a box
    // that has left the hand.
    tween::KillAll(Object());
    LeaveHand();
}

void BoxBase::DestroyBox(float tweenDuration) {
    // Set at once, so that the controller no longer counts the box as usable while it shrinks.
    _isUsedUp = true;
    tween::Scale(Object(), Vec3(0), tweenDuration).OnComplete([this] { Object().Destroy(); });
}

Vec3 BoxBase::Underside() const {
    const Vec3 middle = _collider->WorldCenter();
    // Far enough below that the nearest point lies on the lowest face.
    const Vec3 below = middle - engine::UP * glm::length(_collider->Size());
    // Only the height comes from the nearest point, so a tilted box is still marked under its
    // middle.
    return {middle.x, _collider->NearestPointOfBounds(below).y, middle.z};
}

Vec3 BoxBase::ReachablePosition() const {
    // About half a box, and less than the eyes ever come to a wall.
    constexpr float CLEARANCE = 0.25f;
    const Vec3 position = Object().Position();
    if (_boxController->Box() != this) {
        return position;
    }
    const Vec3 eyes = engine::Camera::Main(GetScene())->ViewRay().origin;
    const Vec3 reach = _collider->WorldCenter() - eyes;
    const engine::Ray arm{eyes, engine::Normalized(reach)};
    const auto hit = GetScene().GetSystem<engine::Physics>().SphereCast(arm, CLEARANCE, glm::length(reach),
                                                                        engine::LayerMask::Of({"Default"}));
    // Shifts the box back along the arm until its centre is at the hit distance. With the centre
    // 1.0 from the eyes and a hit at 0.6, it moves 0.4 towards them.
    return hit ? position - reach + arm.direction * hit->distance : position;
}

void BoxBase::Highlight(bool isRay, const std::string& name, const engine::Sprite& icon) {
    _outline->SetEnabled(isRay);
    _uIInfo->FollowRay(isRay, name, icon);
}

void BoxBase::LeaveHand() {
    _boxSwing->Deactive();
    Object().SetParent(nullptr);
}

} // namespace game
