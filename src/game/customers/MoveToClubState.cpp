/*
 * Brings a customer to the club entrance and decides there between reservation and exit. The room
 * check waits for arrival, so a club that closes or fills up during the walk turns the customer
 * away.
 */
#include "game/customers/MoveToClubState.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/club/TableManager.h"
#include "game/core/GameManager.h"
#include "game/core/OpenCloseClub.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/ExitState.h"
#include "game/customers/QueueManager.h"
#include "game/customers/ReservationState.h"

namespace game {

namespace {

constexpr float ENTRANCE_DISTANCE = 1; ///< metres

} // namespace

void MoveToClubState::Construct(TableManager& tableManager) {
    _tableManager = tableManager;
}

void MoveToClubState::Initialize(NPCBase& npc) {
    CustomerState::Initialize(npc);
    // Read once and kept; NPCBase::Construct sets GameManager before it initializes the states.
    _clubEntrancePos = npc.GameManager->ClubEnterancePosition();
}

void MoveToClubState::Enter() {
    StateBase::Enter();
    _customer->Agent->SetDestination(_clubEntrancePos);
}

void MoveToClubState::Update() {
    if (glm::distance(Object().Position(), _clubEntrancePos) >= ENTRANCE_DISTANCE) {
        return;
    }
    if (ClubHasRoom()) {
        _customer->ChangeState(_customer->ReservationState());
    } else {
        _customer->ChangeState(_customer->ExitState());
    }
}

bool MoveToClubState::ClubHasRoom() const {
    // Needs all three: a working table, an open club and a free slot in the PC queue.
    return _tableManager->GetWorkingTable() && OpenCloseClub::State &&
           _customer->QueueManager->AvailableSlots(QueueType::PC);
}

} // namespace game
