/*
 * Binds the drawer's control keys to their actions and each money key to one shared callback with
 * that key's value.
 */
#include "game/payment/CashPaymentButtons.h"

namespace game {

using namespace engine;

void CashPaymentButtons::Initialize(const ValueAction& enterValue, Action ok, Action del, Action clear,
                                    AudioManager& audioManager, const AudioClip& clickSfx) {
    BindPaymentKey(*_okBtn, std::move(ok), audioManager, clickSfx);
    BindPaymentKey(*_backBtn, std::move(del), audioManager, clickSfx);
    BindPaymentKey(*_clearBtn, std::move(clear), audioManager, clickSfx);

    const std::pair<Button*, float> pieces[] = {
        {_1BillBtn, 1},  {_5BillBtn, 5},  {_10BillBtn, 10}, {_20BillBtn, 20}, {_50BillBtn, 50},
        {_1CBtn, 0.01f}, {_5CBtn, 0.05f}, {_10CBtn, 0.1f},  {_20CBtn, 0.2f},  {_50CBtn, 0.5f},
    };
    for (const auto& [key, value] : pieces) {
        // Values from 1 up play the bill sound and smaller ones the coin sound: 1 is a bill, 0.5 a
        // coin. clickSfx is left to the control keys.
        BindPaymentKey(*key, std::bind_front(enterValue, value), audioManager, value >= 1 ? _cashSfx : _coinSfx);
    }
}

} // namespace game
