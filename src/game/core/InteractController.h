#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "game/data/IInteractable.h"

namespace engine {
class Camera;
class Image;
} // namespace engine

namespace game {

class BoxController;
class UIButtonsManager;

/// Makes what is under the crosshair the current target, and uses it while the interact button is held.
class InteractController : public engine::Component {
public:
    // Set by the scene.
    engine::LayerMask _interactableLayer;
    float _interactRange = 5; ///< metres to the nearest point of a target
    /// Metres across the largest target. The ray goes that much beyond the reach, so that a target whose near side is
    /// within reach is found wherever it shows under the crosshair.
    float _largestTargetSize = 0;
    engine::Ref<engine::Image> _crosshair;

    engine::Ref<IInteractable> CurrentInteractable;

    void Construct(UIButtonsManager& uIButtonsManager, BoxController& hand);

    /// Forgets the target without telling it, so that the next check offers it afresh.
    static void ClearCurrentInteractable();

private:
    void OnStart() override;
    void Update() override;

    void FollowHand();
    engine::Routine CheckRoutine();
    IInteractable* FindCandidate() const;
    void ChangeTarget(IInteractable* candidate);
    void InteractButtonHandler(bool state);
    void EndHold();
    void Use(IInteractable& target);
    void ShowHold(float fill);

    static inline engine::Ref<InteractController> _instance;

    engine::Ref<UIButtonsManager> _uIButtonsManager;
    engine::Ref<BoxController> _handController;
    engine::Ref<engine::Camera> _camera;
    float _holdTimer = 0; ///< seconds since the press or the last use
    bool _isHolding = false;
    bool _hadBox = false;
};

} // namespace game
