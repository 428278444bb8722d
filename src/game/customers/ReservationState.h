#pragma once

#include "engine/ui/Sprite.h"
#include "game/customers/GameTimeSettings.h"
#include "game/customers/QueueingState.h"

namespace game {

class ClientReservationUI;
class Table;

/// Queues at the desk for a table. It raises `onEnterState` not on entry but at the first place it reaches.
class ReservationState : public QueueingState {
public:
    static constexpr float WAIT_TIME = 20; ///< seconds of patience at the head of the queue

    // Set by the scene.
    GameTimeSettings _gameTimeSettings;
    engine::Ref<Table> _selectTable; ///< offered instead of a random one, when set
    engine::Sprite _waitIcon;
    engine::Sprite _angryIcon;

    ReservationState() : QueueingState(QueueType::PC) {}
    void Construct(BoxController& boxController, ClientReservationUI& clientReservationUI);

    void Enter() override;
    void Exit() override;
    void Interact() override;
    std::string_view TypeName() const override { return "ReservationState"; }

private:
    void Update() override;
    void OnPlaceReached();
    void SpendPatience();
    void ExitFromClub();
    void GoToPlay(Table& table);
    void OnFailed();
    void SetDialogueOpen(bool open);

    engine::Ref<ClientReservationUI> _clientReservationUI;
    bool _clientReservationUIShowed = false;
    float _queueTimer = 0; ///< seconds waited at the head
    int _slotNum = 0;      ///< places reached in this visit
};

} // namespace game
