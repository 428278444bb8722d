#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/data/IInteractable.h"

#include <string>

namespace engine {
class BoxCollider;
class Outline;
class RigidBody;
class Sprite;
} // namespace engine

namespace game {

class BoxController;
class BoxSwing;
class UIInfo;

/// Something that is carried in the box hand. Its object also has a box collider, a rigid body, an outline and a
/// `BoxSwing`.
class BoxBase : public engine::Component, public IInteractable {
public:
    /// Raised as the box sets off for the hand.
    engine::Event<BoxBase&> OnBoxTaken;
    engine::Event<BoxBase&> OnBoxOpen;
    engine::Event<BoxBase&> OnBoxClose;

    void Construct(BoxController& boxController, UIInfo& uIInfo);

    void Interact() override;
    bool CanInteract() const override { return true; }

    /// Builds what the box shows or holds; a second call adds nothing.
    virtual void CreateBoxChild() = 0;
    virtual void Open(float openDuration) = 0;
    virtual void Close(float closeDuration) = 0;
    bool IsOpen() const { return _isOpen; }

    void Take(engine::SceneObject& parent);
    /// Returns false, and changes nothing, unless the box has arrived in the hand.
    bool Throw(bool addForce);
    /// Uses the box up and lets it go without physics, even when it is still on its way into the hand.
    void Discard();
    /// Uses the box up, shrinks it away and destroys it.
    void DestroyBox(float tweenDuration);
    /// Installed, served, sold or trashed: what is left of it is only for show.
    bool IsUsedUp() const { return _isUsedUp; }
    /// Where the box is. A carried one may be poking through a wall, and then counts as being on the player's side.
    engine::Vec3 ReachablePosition() const;
    /// The middle of the box's underside, however it lies: where a marker stands to show it from above.
    engine::Vec3 Underside() const;

protected:
    /// Switches the outline and the info panel.
    void Highlight(bool isRay, const std::string& name, const engine::Sprite& icon);

    engine::Ref<BoxController> _boxController;
    bool _isOpen = false;

private:
    static constexpr float TWEEN_DURATION = 0.5f;

    void OnStart() override { CreateBoxChild(); }

    void LeaveHand();

    engine::Ref<UIInfo> _uIInfo;
    engine::Ref<engine::Outline> _outline;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<BoxSwing> _boxSwing;
    bool _isUsedUp = false;
};

} // namespace game
