#include "game/tutorial/BuildPCStep.h"

#include "engine/scene/SceneObject.h"
#include "game/club/Table.h"
#include "game/data/PCComponentConfig.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxSaveSystem.h"
#include "game/shop/OnlineShopManager.h"
#include "game/tutorial/OnlineShopPcComponentStep.h"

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
    // Only when resuming. Coming from the shop, such boxes are a grown club's whose preferences were lost.
    if (OnlineShopPcComponentStep::CurrentTutorialType == OnlineShopPcComponentStep::TutorialType::None) {
        RemoveInstalledBoxes();
    }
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

// A crash between saving the PC and saving the boxes leaves a part in both, and its box could never be put down.
void BuildPCStep::RemoveInstalledBoxes() {
    for (BoxBase* box : _boxSaveSystem->LooseBoxes()) {
        const auto* componentBox = dynamic_cast<const BoxPcComponent*>(box);
        const PCComponentConfig* part = componentBox ? componentBox->PCComponentConfig : nullptr;
        // Anything better was not bought in this lesson.
        if (part && part->Stars() == 1 && part == _table->PC().GetConfigFromType(part->componentType())) {
            box->DestroyBox(0);
        }
    }
}

void BuildPCStep::ShowTablePos() {
    _arrowTarget->SetPosition(_placementZone->Position());
}

void BuildPCStep::ShowBoxSpawnPos() {
    _arrowTarget->SetPosition(_boxSpawnZone->Position());
}

} // namespace game
