#include "game/tutorial/BuildPCStep.h"

#include "engine/scene/SceneObject.h"
#include "game/club/Table.h"
#include "game/goods/BoxBase.h"
#include "game/shop/OnlineShopManager.h"

namespace game {

void BuildPCStep::Construct(UITargetIndicator& indicator, InstructorUI& instructorUI,
                            OnlineShopManager& onlineShopManager) {
    TutorialStep::Construct(indicator, instructorUI);
    _onlineShopManager = onlineShopManager;
}

void BuildPCStep::OnEnable() {
    _table->OnPcComponentPlaced.Add(this, &BuildPCStep::ShowBoxSpawnPos);
    for (BoxBase* box : _onlineShopManager->GetOccupiedBoxes()) {
        box->OnBoxTaken.Add(this, &BuildPCStep::ShowTablePos);
    }
}

void BuildPCStep::OnDisable() {
    _table->OnPcComponentPlaced.Remove(this);
    for (BoxBase* box : _onlineShopManager->GetOccupiedBoxes()) {
        box->OnBoxTaken.Remove(this);
    }
}

void BuildPCStep::StartStep() {
    TutorialStep::StartStep();
    ShowBoxSpawnPos();
    ShowMarker(*_arrowTarget);
}

void BuildPCStep::EndStep() {
    TutorialStep::EndStep();
    HideMarker(*_arrowTarget);
    SetIsCompleteSaved(true);
}

bool BuildPCStep::OnComplete() const {
    return _table->PC().IsWorking();
}

void BuildPCStep::ShowTablePos() {
    _arrowTarget->SetPosition(_placementZone->Position());
}

void BuildPCStep::ShowBoxSpawnPos() {
    _arrowTarget->SetPosition(_boxSpawnZone->Position());
}

} // namespace game
