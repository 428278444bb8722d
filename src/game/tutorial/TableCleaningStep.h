#pragma once

#include "game/tutorial/TutorialStep.h"

namespace game {

class CustomerPaymentStep;
class CustomerReservationStep;
class Table;

/// Cleaning up after the first customer. Dirt is not saved, so the whole visit counts as done only from here.
class TableCleaningStep : public TutorialStep {
public:
    // Set by the scene.
    engine::Ref<Table> _table;
    engine::Ref<engine::SceneObject> _arrow;
    engine::Ref<CustomerReservationStep> _customerReservationStep;
    engine::Ref<CustomerPaymentStep> _customerPaymentStep;

    bool ProcessEnd = false;

    void StartStep() override;
    bool OnComplete() const override { return ProcessEnd; }
    void RestoreLocks() override;
    std::string_view TypeName() const override { return "TableCleaningStep"; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnEndCleaning();
};

} // namespace game
