#pragma once

#include "game/core/HandInstrumentControllerBase.h"

namespace game {

class Garbage;

/// Sweeps away the litter under the crosshair.
class BroomController : public HandInstrumentControllerBase {
public:
    /// The sweep button is held.
    bool IsActive = false;

private:
    void OnInteract() override;
    void Run(bool value) override;
    void Seek(engine::Ray view) override;

    void Sweep(Garbage& garbage);
    void ForgetGarbage();
    void StopEffectSoon();

    engine::Ref<Garbage> _currentGarbage;
    engine::RoutineHandle _stopCoroutine;
};

} // namespace game
