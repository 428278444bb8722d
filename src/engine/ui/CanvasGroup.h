#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades and locks its object and everything below it. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    /// The object's own group if it is enabled, or none.
    static const CanvasGroup* InForceOn(const SceneObject& object);

    /// At 0 nothing is drawn, but pointers are still caught.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// Off, presses are caught but reach no handler.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Off, pointers pass through to what lies behind.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    /// Sets both flags, as showing and hiding a window does.
    void SetTakesInput(bool takesInput) { _interactable = _blocksRaycasts = takesInput; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace engine
