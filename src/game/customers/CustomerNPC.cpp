/*
 * Carries a customer through one visit and works out what it owes. Spawn picks an exit point and
 * enters the state that walks to the club; from then on taps and pointing are passed to the
 * current state. Table, booked minutes and product make up the bill and last until the Reset of
 * the next spawn. A hit ends the visit early and collects an open bill before NPCBase::TakeDamage
 * starts the death.
 */
#include "game/customers/CustomerNPC.h"

#include "engine/render/Outline.h"
#include "game/club/Table.h"
#include "game/core/MoneyManager.h"
#include "game/core/Rounding.h"
#include "game/customers/ClientUI.h"
#include "game/customers/CustomerNPCManager.h"
#include "game/customers/EvadeState.h"
#include "game/customers/ExitState.h"
#include "game/customers/MoveToClubState.h"
#include "game/customers/PaymentState.h"
#include "game/customers/PlayGameState.h"
#include "game/customers/ReservationState.h"
#include "game/customers/Skin.h"
#include "game/data/ProductData.h"
#include "game/payment/CheckoutManager.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/LocalizationManager.h"

namespace game {

using namespace engine;

void CustomerNPC::Construct(game::QueueManager& queueManager, game::GameManager& gameManager,
                            CustomerNPCManager& npcManager, MoneyManager& moneyManager) {
    // The base call already runs InitializeStates, so no state may use _customerNpcManager in its
    // Initialize: it is set only on the next line.
    NPCBase::Construct(queueManager, gameManager, moneyManager);
    _customerNpcManager = npcManager;
}

void CustomerNPC::InitializeStates() {
    for (StateBase* state : std::initializer_list<StateBase*>{_moveToStoreState, _playGameState, _reservationState,
                                                              _paymentState, _exitState, _evadeState}) {
        state->Initialize(*this);
    }
}

void CustomerNPC::Spawn() {
    // Picks the skin and runs Reset, so it must come before the outline is taken from Skin and
    // before the first state is entered.
    NPCBase::Spawn();
    exitPos = _customerNpcManager->GetRandomCustomerExitPos();
    Outline = Skin->outline;
    Outline->SetEnabled(false);
    ChangeState(MoveToStoreState());
}

void CustomerNPC::Reset() {
    NPCBase::Reset();
    Table = nullptr;
    _canInteract = false;
    RequestProduct = nullptr;
    GameTimeInMinutes = 0;
    HideClientUI();
}

void CustomerNPC::HideClientUI() {
    _clientUI->HideRequest();
    _clientUI->HideProgressBar();
}

void CustomerNPC::Dead() {
    _customerNpcManager->ReturnNPCToPool(this);
}

bool CustomerNPC::CanBeHit() const {
    // Disabled, it is dead, or it stands in the street with its last visit's data until it is spawned.
    if (!IsEnabled()) {
        return false;
    }
    const StateBase* state = CurrentState();
    // The types are qualified because the accessors of the same name hide them here.
    return !state || (typeid(*state) != typeid(game::PlayGameState) && typeid(*state) != typeid(game::PaymentState));
}

void CustomerNPC::TakeDamage() {
    if (!CanBeHit()) {
        return;
    }
    HideClientUI();
    // A customer in its exit state owes nothing, even with a table and minutes still set; one that
    // is evading does.
    const bool owesBill = GameTimeInMinutes > 0 && Table && CurrentState() != _exitState.Get();
    if (owesBill) {
        _moneyManager->IncreaseMonney(CalculateTotalAmount());
        Outline->SetEnabled(false);
        AnalyticsEventLogger::LogOnce("hit_non_payer");
    }
    NPCBase::TakeDamage();
}

void CustomerNPC::Interact() {
    if (StateBase* state = CurrentState()) {
        state->Interact();
    }
}

void CustomerNPC::OnRay(bool isRay) {
    if (StateBase* state = CurrentState()) {
        state->OnRay(isRay);
    }
}

void CustomerNPC::SetWaitingForPlayer(bool waiting) {
    _canInteract = waiting;
    Outline->SetEnabled(waiting);
    ShowPointedAt(false);
}

void CustomerNPC::ShowPointedAt(bool isRay) {
    Outline->SetColor(isRay ? colors::GREEN : colors::YELLOW);
}

void CustomerNPC::OccupiedTable(game::Table& table) {
    Table = table;
    table.IsOccupied = true;
}

float CustomerNPC::GameTimeCost() const {
    return CheckoutManager::CalculateGameTimeCost(GameTimeInMinutes, Table->PC().TotalHourlyRate());
}

float CustomerNPC::CalculateTotalAmount() const {
    // Rounds the sum, not its parts: 12.34 for time and 3.33 for a product give 15.7, where
    // rounding each first would give 15.6. Needs a table, since GameTimeCost reads its PC.
    return RoundToTenths(GameTimeCost() + (RequestProduct ? RequestProduct->GetSellingPrice() : 0));
}

// 125 gives 2 hours and 5 minutes, 120 keeps its 0 minutes, and 45 leaves the hours out.
std::string CustomerNPC::FormatMinutesToHoursAndMinutes(int totalMinutes) {
    if (totalMinutes < 0) {
        return "Invalid input: Minutes cannot be negative";
    }
    std::string minutes = fmt::format("{} {}", totalMinutes % 60, LocalizationManager::GetTranslate("Text_Min_Key"));
    if (totalMinutes < 60) {
        return minutes;
    }
    return fmt::format("{} {} {}", totalMinutes / 60, LocalizationManager::GetTranslate("Text_H_Key"), minutes);
}

} // namespace game
