#pragma once

#include "engine/math/Math.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

class BoxBase;
class BoxController;
class BoxSaveSystem;
class Table;

/// Carrying the bought components to a table until its PC works.
class BuildPCStep : public TutorialStep {
public:
    // Set by the scene.
    engine::Ref<engine::SceneObject> _arrowTarget;
    engine::Ref<engine::SceneObject> _placementZone;
    engine::Ref<engine::SceneObject> _boxSpawnZone;
    engine::Vec2 _boxSpawnZoneSize{0}; ///< metres along x and z: the delivery area, around `_boxSpawnZone`
    engine::Ref<Table> _table;
    engine::Ref<BoxSaveSystem> _boxSaveSystem;

    void Construct(UITargetIndicator& indicator, InstructorUI& instructorUI, BoxController& boxController);

    void StartStep() override;
    void EndStep() override;
    bool OnComplete() const override;
    bool HasKeptItsGoods() const override { return OnComplete(); }
    std::string_view TypeName() const override { return "BuildPCStep"; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RemoveInstalledBoxes();
    void ShowTablePos();
    /// Over the box to take next, or over the whole area when none lies there.
    void ShowBoxSpawnPos();
    /// A component's box that lies in the delivery area, waiting to be taken.
    bool IsWaiting(const BoxBase* box) const;
    std::vector<BoxBase*> WaitingBoxes() const;
    /// Its component is one that the table still lacks.
    bool IsStillMissing(const BoxBase& box) const;

    engine::Ref<BoxController> _boxController;
    engine::Ref<BoxBase> _shownBox;
    bool _isShowingTable = false;
    float _untilLookAgain = 0; ///< seconds
};

} // namespace game
