/*
 * Handles the wait for a table and the dialogue that assigns one. Update reacts to each place
 * reached and then spends patience, which runs out into the exit state. Interact opens the
 * dialogue, whose callbacks either seat the customer or close it again. The flag for the open
 * dialogue is shared by all of this: it halts the patience and tells Exit whether there is
 * something to hide.
 */
#include "game/customers/ReservationState.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/customers/ClientReservationUI.h"
#include "game/customers/ClientUI.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/ExitState.h"
#include "game/customers/PlayGameState.h"
#include "game/goods/BoxController.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float ANGRY_ICON_TIME = 2; ///< seconds

int BookMinutes(const GameTimeSettings& settings) {
    if (settings.gameTimeType() == GameTimeType::Value) {
        // A fixed booking is used as it is; otherwise the length is drawn between the two limits.
        return settings.gameTimeInMinutes();
    }
    return Random::Current().Range(settings.minGameTimeInMinutes(), settings.maxGameTimeInMinutes());
}

} // namespace

void ReservationState::Construct(BoxController& boxController, ClientReservationUI& clientReservationUI) {
    _boxController = boxController;
    _clientReservationUI = clientReservationUI;
}

void ReservationState::Enter() {
    // Enables itself here without calling StateBase::Enter, as the entry event is raised later by
    // OnPlaceReached.
    SetEnabled(true);
    JoinQueue();
    _customer->GameTimeInMinutes = BookMinutes(_gameTimeSettings);
    LogEntry();
}

void ReservationState::Exit() {
    // Left open, the dialogue could still give a table to someone who has been knocked down.
    if (_clientReservationUIShowed) {
        _clientReservationUI->Hide();
        SetDialogueOpen(false);
    }
    QueueingState::Exit();
    _queueTimer = 0;
    _slotNum = 0;
}

void ReservationState::Update() {
    if (TryArrive()) {
        OnPlaceReached();
    }
    SpendPatience();
}

void ReservationState::OnPlaceReached() {
    // A customer who stops at the third, second and first places counts to 3, but raises the event
    // only at the third.
    ++_slotNum;
    if (HoldsServicePlace()) {
        _customer->SetWaitingForPlayer(true);
        _customer->ClientUI().ShowRequest(_waitIcon, 0);
        _customer->ClientUI().ShowProgressBar(WAIT_TIME);
    }
    if (_slotNum == 1) {
        onEnterState.Raise();
    }
}

void ReservationState::SpendPatience() {
    // Time spent in the dialogue costs no patience.
    if (!_customer->CanInteract() || _clientReservationUIShowed) {
        return;
    }
    _queueTimer += Time::Delta();
    // The timer keeps running during the tutorial. If it stands at 25 seconds when the tutorial is
    // completed, the customer leaves at the next check.
    if (_queueTimer >= WAIT_TIME && TutorialManager::IsTutorialCompleted) {
        ExitFromClub();
    }
}

void ReservationState::ExitFromClub() {
    _customer->ChangeState(_customer->ExitState());
    // Shown after the change of state, so that leaving the old state or entering the new one
    // cannot replace the icon.
    _customer->ClientUI().ShowRequest(_angryIcon, ANGRY_ICON_TIME);
}

void ReservationState::Interact() {
    if (!CanBeServed()) {
        return;
    }
    _clientReservationUI->Show(
        *_customer, [this](Table& table) { GoToPlay(table); }, [this] { OnFailed(); }, _selectTable);
    SetDialogueOpen(true);
}

void ReservationState::GoToPlay(Table& table) {
    // The flag is cleared before the state changes, so Exit does not hide the dialogue a second
    // time. The table must also be assigned by then, because PlayGameState reads its seat on
    // entry.
    SetDialogueOpen(false);
    _customer->OccupiedTable(table);
    _customer->ChangeState(_customer->PlayGameState());
    _customer->ClientUI().HideProgressBar();
    _customer->ClientUI().HideRequest();
    AnalyticsEventLogger::LogOnce("accept_visitor");
}

void ReservationState::OnFailed() {
    SetDialogueOpen(false);
}

void ReservationState::SetDialogueOpen(bool open) {
    _clientReservationUIShowed = open;
    // The bar pauses and resumes with the flag, which keeps it in step with the patience timer.
    _customer->ClientUI().PauseProgressBar(open);
}

} // namespace game
