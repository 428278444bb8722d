#pragma once

#include "game/customers/NPCBase.h"
#include "game/data/IInteractable.h"

namespace engine {
class Outline;
}

namespace game {

class ClientUI;
class CustomerNPCManager;
class EvadeState;
class ExitState;
class MoveToClubState;
class PaymentState;
class PlayGameState;
class ReservationState;
class Table;
class ProductData;

/// A visitor of the club, and the data of its visit. What a tap does is up to its current state.
class CustomerNPC : public NPCBase, public IInteractable {
public:
    // Set by the scene.
    engine::Ref<MoveToClubState> _moveToStoreState;
    engine::Ref<game::PlayGameState> _playGameState;
    engine::Ref<game::ReservationState> _reservationState;
    engine::Ref<game::PaymentState> _paymentState;
    engine::Ref<game::ExitState> _exitState;
    engine::Ref<game::EvadeState> _evadeState;
    engine::Ref<game::ClientUI> _clientUI;
    engine::Ref<engine::SceneObject> _targetUIPos; ///< above the head, for markers

    engine::Ref<engine::Outline> Outline; ///< that of the current skin
    engine::Ref<game::Table> Table;
    int GameTimeInMinutes = 0;                   ///< booked; a minute of play lasts a second
    const ProductData* RequestProduct = nullptr; ///< what it was served, and is billed for

    void Construct(game::QueueManager& queueManager, game::GameManager& gameManager, CustomerNPCManager& npcManager,
                   MoneyManager& moneyManager);

    MoveToClubState& MoveToStoreState() const { return *_moveToStoreState; }
    game::PlayGameState& PlayGameState() const { return *_playGameState; }
    game::ReservationState& ReservationState() const { return *_reservationState; }
    game::PaymentState& PaymentState() const { return *_paymentState; }
    game::ExitState& ExitState() const { return *_exitState; }
    game::EvadeState& EvadeState() const { return *_evadeState; }
    game::ClientUI& ClientUI() const { return *_clientUI; }
    engine::SceneObject& TargetUIPos() const { return *_targetUIPos; }

    void Spawn() override;
    /// Collects the bill of someone who has a table and has not paid. Nobody is hit while playing or paying.
    void TakeDamage() override;

    void Interact() override;
    void OnRay(bool isRay) override;
    bool CanInteract() const override { return _canInteract; }
    std::string_view NameType() const override { return "CustomerNPC"; }

    /// Starts or stops waiting for the player: it can be tapped, and is outlined in yellow.
    void SetWaitingForPlayer(bool waiting);
    /// Colours the outline of a waiting customer.
    void ShowPointedAt(bool isRay);

    void OccupiedTable(game::Table& table);
    /// The price of the booked time at its table.
    float GameTimeCost() const;
    /// The bill: the booked time and what was served, to a tenth.
    float CalculateTotalAmount() const;

    static std::string FormatMinutesToHoursAndMinutes(int totalMinutes);

private:
    void InitializeStates() override;
    void Dead() override;
    void Reset() override;
    bool CanBeHit() const;
    void HideClientUI();

    engine::Ref<CustomerNPCManager> _customerNpcManager;
    bool _canInteract = false;
};

} // namespace game
