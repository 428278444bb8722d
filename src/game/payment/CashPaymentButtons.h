/*
 * Groups the keys of the cash drawer and their sounds, to be bound by one call to Initialize.
 */
#pragma once

#include "game/payment/PaymentKey.h"

namespace game {

/// The cash drawer's keys.
struct CashPaymentButtons {
    // Set by the scene.
    engine::Ref<engine::Button> _okBtn, _backBtn, _clearBtn;
    // Worth the number in the name.
    engine::Ref<engine::Button> _1BillBtn, _5BillBtn, _10BillBtn, _20BillBtn, _50BillBtn;
    // Worth that number of hundredths.
    engine::Ref<engine::Button> _1CBtn, _5CBtn, _10CBtn, _20CBtn, _50CBtn;
    // Replaces the click on the bill keys, as _coinSfx does on the coin keys.
    engine::AudioClip _cashSfx;
    engine::AudioClip _coinSfx;

    void Initialize(const ValueAction& enterValue, engine::Action ok, engine::Action del, engine::Action clear,
                    AudioManager& audioManager, const engine::AudioClip& clickSfx);
};

} // namespace game
