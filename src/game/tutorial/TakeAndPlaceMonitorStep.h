#pragma once

#include "game/tutorial/TutorialStep.h"

namespace game {

class AdminPC;
class BoxBase;
class Table;
class TrashCart;

/// Taking a box, opening it and installing what is in it. It locks what later steps will introduce.
class TakeAndPlaceMonitorStep : public TutorialStep {
public:
    // Set by the scene.
    engine::Ref<engine::SceneObject> _arrowTarget; ///< starts over the box
    engine::Ref<engine::SceneObject> _handUI;      ///< a hint to open the carried box
    engine::Ref<engine::SceneObject> _placementZone;
    engine::Ref<BoxBase> _boxBase;
    engine::Ref<Table> _table;
    engine::Ref<TrashCart> _trashCart;

    void Construct(UITargetIndicator& indicator, InstructorUI& instructorUI, AdminPC& adminPC);

    void StartStep() override;
    bool OnComplete() const override { return _monitorPlaced; }
    bool HasKeptItsGoods() const override;
    void RestoreLocks() override { SetLocked(true); }
    void ReleaseLocks() override { SetLocked(false); }
    std::string_view TypeName() const override { return "TakeAndPlaceMonitorStep"; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void FreePlayer();
    void NextStep();
    void OnMonitorTaken();
    void OnBoxOpen();
    void OnMonitorPlaced();
    void SetLocked(bool locked);

    engine::Ref<AdminPC> _adminPC;
    bool _monitorPlaced = false;
};

} // namespace game
