#include "game/tutorial/BuildPCStep.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Area.h"
#include "game/club/Table.h"
#include "game/data/PCComponentConfig.h"
#include "game/goods/BoxController.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxSaveSystem.h"
#include "game/tutorial/OnlineShopPcComponentStep.h"

#include <algorithm>

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

/// Seconds between two looks at the delivery area, for a box that has come or gone without being taken there.
constexpr float LOOK_AGAIN = 0.5f;

const PCComponentConfig* PartIn(const BoxBase& box) {
    const auto* componentBox = dynamic_cast<const BoxPcComponent*>(&box);
    return componentBox ? componentBox->PCComponentConfig : nullptr;
}

Vec2 OnTheFloor(Vec3 point) {
    return {point.x, point.z};
}

} // namespace

void BuildPCStep::Construct(UITargetIndicator& indicator, InstructorUI& instructorUI, BoxController& boxController) {
    TutorialStep::Construct(indicator, instructorUI);
    _boxController = boxController;
}

void BuildPCStep::OnEnable() {
    _table->OnPcComponentPlaced.Add(this, &BuildPCStep::ShowBoxSpawnPos);
}

void BuildPCStep::OnDisable() {
    _table->OnPcComponentPlaced.Remove(this);
    for (BoxBase* box : _boxSaveSystem->LooseBoxes()) {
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

// The arrow stays with its box, which the player or another box may push.
void BuildPCStep::Update() {
    if (_isShowingTable) {
        return;
    }
    _untilLookAgain -= engine::Time::Delta();
    if (_untilLookAgain <= 0 || (_shownBox && !IsWaiting(_shownBox))) {
        ShowBoxSpawnPos();
    } else if (_shownBox) {
        _arrowTarget->SetPosition(_shownBox->Underside());
    }
}

// A crash between saving the PC and saving the boxes leaves a part in both, and its box could never be put down.
void BuildPCStep::RemoveInstalledBoxes() {
    for (BoxBase* box : _boxSaveSystem->LooseBoxes()) {
        const PCComponentConfig* part = PartIn(*box);
        // Anything better was not bought in this lesson.
        if (part && part->Stars() == 1 && part == _table->PC().GetConfigFromType(part->componentType())) {
            box->DestroyBox(0);
        }
    }
}

void BuildPCStep::ShowTablePos() {
    _isShowingTable = true;
    _shownBox = nullptr;
    _arrowTarget->SetPosition(_placementZone->Position());
}

void BuildPCStep::ShowBoxSpawnPos() {
    _isShowingTable = false;
    _untilLookAgain = LOOK_AGAIN;
    const std::vector<BoxBase*> waiting = WaitingBoxes();
    for (BoxBase* box : waiting) {
        box->OnBoxTaken.Remove(this);
        box->OnBoxTaken.Add(this, &BuildPCStep::ShowTablePos);
    }
    // The arrow stays on its box while that is still a good one to take, and does not hop about as the player walks.
    const auto isMissing = [this](const BoxBase* box) { return IsStillMissing(*box); };
    if (!IsWaiting(_shownBox) || (!IsStillMissing(*_shownBox) && std::ranges::any_of(waiting, isMissing))) {
        const Vec3 player = _boxController->Object().Position(); // the hand, just in front of the eyes
        const auto best = std::ranges::min_element(waiting, {}, [&](const BoxBase* box) {
            return std::pair(!IsStillMissing(*box), glm::distance(player, box->Object().Position()));
        });
        _shownBox = best != waiting.end() ? *best : nullptr;
    }
    _arrowTarget->SetPosition(_shownBox ? _shownBox->Underside() : _boxSpawnZone->Position());
}

bool BuildPCStep::IsWaiting(const BoxBase* box) const {
    const engine::Area area = engine::Area::Around(OnTheFloor(_boxSpawnZone->Position()), _boxSpawnZoneSize);
    return box && PartIn(*box) && !box->IsUsedUp() && box != _boxController->Box() &&
           area.Contains(OnTheFloor(box->Object().Position()));
}

std::vector<BoxBase*> BuildPCStep::WaitingBoxes() const {
    // Every box is a loose one, those on their delivery spots and those that a restart brings back alike.
    std::vector<BoxBase*> boxes = _boxSaveSystem->LooseBoxes();
    std::erase_if(boxes, [this](const BoxBase* box) { return !IsWaiting(box); });
    return boxes;
}

bool BuildPCStep::IsStillMissing(const BoxBase& box) const {
    return !_table->PC().GetConfigFromType(PartIn(box)->componentType());
}

} // namespace game
