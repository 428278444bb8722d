#pragma once

#include <string_view>

namespace game {

/// What the crosshair can select and the interact button can use. Its collider must be on its own object.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual void Interact() = 0;
    /// It has become, or is no longer, the current target.
    virtual void OnRay(bool isRay) = 0;
    /// Seconds of holding before a use.
    virtual float HoldTime() const { return 0; }
    /// True for one use a press; false for a use at the press and then one every `HoldTime`.
    virtual bool IsSingleInteract() const { return true; }
    virtual bool CanInteract() const = 0;
    virtual std::string_view NameType() const = 0;
};

} // namespace game
