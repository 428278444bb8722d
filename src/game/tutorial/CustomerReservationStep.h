#pragma once

#include "game/tutorial/TutorialStep.h"

namespace game {

class CustomerNPC;
class PlayGameTutorialState;
class ReservationState;

/// Giving the first customer a table. It is stored as done by the cleaning step.
class CustomerReservationStep : public TutorialStep {
public:
    // Set by the scene, both under the step's object.
    engine::Ref<CustomerNPC> _customerNPC;
    engine::Ref<engine::SceneObject> _arrow;

    void StartStep() override;
    bool OnComplete() const override { return _customerIsEnd; }
    std::string_view TypeName() const override { return "CustomerReservationStep"; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnCustomerEnterReservationState();
    void OnCustomerEntertPlayState();

    engine::Ref<ReservationState> _reservationState;
    engine::Ref<PlayGameTutorialState> _playGameState;
    bool _customerIsEnd = false;
};

} // namespace game
