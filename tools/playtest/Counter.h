#pragma once

#include "playtest/Hands.h"

namespace playtest {

/// What a player does in the game's windows: reservations, payments and the shop.
class Counter {
public:
    Counter(Session& session, Hands& hands);

    void OpenReservation(const game::CustomerNPC& customer);
    /// Accepts, or declines when no table is free.
    void AnswerReservation();

    void OpenPayment(const game::CustomerNPC& customer);
    /// Types the bill, or counts out the change, on the panel that is open.
    void EnterPayment();
    /// Presses OK and waits for the money.
    void ConfirmPayment();
    void FinishPayment();

    void EnterShop();
    void ShowOffers(std::string_view category, std::string_view subCategory);
    /// False if the shop refused.
    bool Buy(const game::PCComponentConfig& component);
    bool Buy(const game::ProductData& product);
    void LeaveShop();

    /// If they are open.
    void CloseSettings();
    /// Closes whatever window is open, the way a player who wants to get on would.
    void CloseWindows();

private:
    void TypeBill();
    void CountChange();
    bool PressBuy(const game::OfferBase& offer);

    Session& _session;
    const Club& _club;
    Hands& _hands;
    Controls& _controls;
};

} // namespace playtest
