#pragma once

#include "game/tutorial/TutorialStep.h"

namespace game {

class BoxSaveSystem;
class OnlineShopManager;
class Table;

/// Carrying the bought components to a table until its PC works.
class BuildPCStep : public TutorialStep {
public:
    // Set by the scene.
    engine::Ref<engine::SceneObject> _arrowTarget;
    engine::Ref<engine::SceneObject> _placementZone;
    engine::Ref<engine::SceneObject> _boxSpawnZone;
    engine::Ref<Table> _table;
    engine::Ref<BoxSaveSystem> _boxSaveSystem;

    void Construct(UITargetIndicator& indicator, InstructorUI& instructorUI, OnlineShopManager& onlineShopManager);

    void StartStep() override;
    void EndStep() override;
    bool OnComplete() const override;
    bool HasKeptItsGoods() const override { return OnComplete(); }
    std::string_view TypeName() const override { return "BuildPCStep"; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void RemoveInstalledBoxes();
    void ShowTablePos();
    void ShowBoxSpawnPos();

    engine::Ref<OnlineShopManager> _onlineShopManager;
};

} // namespace game
