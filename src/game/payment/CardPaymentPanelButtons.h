#pragma once

#include "game/payment/PaymentKey.h"

namespace game {

/// The card terminal's keypad.
struct CardPaymentPanelButtons {
    // Set by the scene.
    std::vector<engine::Ref<engine::Button>> _numberButtons; ///< 0 to 9
    engine::Ref<engine::Button> _dotBtn;
    engine::Ref<engine::Button> _delBtn;
    engine::Ref<engine::Button> _okBtn;
    engine::Ref<engine::Button> _clearBtn;

    void Initialize(const ValueAction& enterValue, engine::Action dot, engine::Action del, engine::Action ok,
                    engine::Action clear, AudioManager& audioManager, const engine::AudioClip& clickSfx);

    /// Throws `std::invalid_argument` unless there is one state for each digit.
    void SetButtonsInteractable(const std::vector<bool>& numberButtonsState, bool dotState, bool delState, bool okState,
                                bool clearState);
    /// Throws `std::out_of_range` for what is not a digit.
    void LockAllExceptNumber(int numberIndex);
    void LockAllExceptDot();
    void LockAllExceptOk();
    void UnlockAll();

private:
    void InitializeNumberButtons(const ValueAction& enterValue, AudioManager& audioManager,
                                 const engine::AudioClip& clickSfx);
    void SetAllInteractable(bool interactable);
    void LockAllExcept(engine::Button& key);
};

} // namespace game
