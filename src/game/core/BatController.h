#pragma once

#include "engine/render/Gizmos.h"
#include "game/core/HandInstrumentControllerBase.h"

namespace game {

class ITakeDamage;

/// Hits whoever is in front of the player.
class BatController : public HandInstrumentControllerBase, public engine::GizmoSource {
public:
    // Set by the scene.
    engine::AudioClip _throwSfx;
    float _sphereRadius = 0.5f; ///< metres

    // Called by the events of the swing animation.
    void PlayThrowSfx();
    void OnHit();

    void DrawGizmosSelected(engine::Gizmos& gizmos) const override;

private:
    void OnInteract() override;
    void Run(bool value) override;
    void Seek(engine::Ray view) override;

    engine::Ref<ITakeDamage> _takeDamage;
};

} // namespace game
