/*
 * Replaces the timed session with one ended from outside: Update leaves out the play clock, and
 * the remaining overrides fix the order and the next state.
 */
#include "game/customers/PlayGameTutorialState.h"

#include "game/customers/CustomerNPC.h"
#include "game/customers/PaymentState.h"
#include "game/goods/ProductsManager.h"

namespace game {

void PlayGameTutorialState::CallExitPc() {
    // Update repeats this call until the customer is seated; the flag then clears and ExitPc runs
    // once.
    _endsOnceSeated = !IsSeated();
    if (IsSeated()) {
        ExitPc();
    }
}

void PlayGameTutorialState::Update() {
    SitAndOrder();
    if (_endsOnceSeated) {
        CallExitPc();
    }
}

void PlayGameTutorialState::EnterPc() {
    TakeSeat();
}

void PlayGameTutorialState::NextState() {
    WalkOn(_customer->PaymentState());
}

void PlayGameTutorialState::RequestProduct() {
    Order(*_productsManager->AllProductsData().front());
}

} // namespace game
