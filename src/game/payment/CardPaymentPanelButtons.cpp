/*
 * Connects the card terminal's keys to their callbacks and controls which of them can be pressed.
 * The lock methods all end in SetButtonsInteractable, which sets the state of the whole keypad at
 * once; LockAllExcept then opens a single key again. The key references must be set before any of
 * these methods is called.
 */
#include "game/payment/CardPaymentPanelButtons.h"

#include "engine/ui/Button.h"

#include <stdexcept>

namespace game {

using namespace engine;

void CardPaymentPanelButtons::Initialize(const ValueAction& enterValue, Action dot, Action del, Action ok, Action clear,
                                         AudioManager& audioManager, const AudioClip& clickSfx) {
    BindPaymentKey(*_dotBtn, std::move(dot), audioManager, clickSfx);
    BindPaymentKey(*_delBtn, std::move(del), audioManager, clickSfx);
    BindPaymentKey(*_okBtn, std::move(ok), audioManager, clickSfx);
    BindPaymentKey(*_clearBtn, std::move(clear), audioManager, clickSfx);
    InitializeNumberButtons(enterValue, audioManager, clickSfx);
}

void CardPaymentPanelButtons::InitializeNumberButtons(const ValueAction& enterValue, AudioManager& audioManager,
                                                      const AudioClip& clickSfx) {
    // A key's position in the list is the digit it enters, so the list must run upwards from 0.
    // Each binding keeps its own copy of the callback with its digit: the key at index 7 calls
    // enterValue(7.0).
    for (std::size_t digit = 0; digit < _numberButtons.size(); ++digit) {
        BindPaymentKey(*_numberButtons[digit], std::bind_front(enterValue, static_cast<float>(digit)), audioManager,
                       clickSfx);
    }
}

void CardPaymentPanelButtons::SetButtonsInteractable(const std::vector<bool>& numberButtonsState, bool dotState,
                                                     bool delState, bool okState, bool clearState) {
    // Checked before any key is touched, so a wrong count leaves the keypad unchanged.
    if (numberButtonsState.size() != _numberButtons.size()) {
        throw std::invalid_argument("Number buttons state array must match the number of buttons.");
    }
    for (std::size_t digit = 0; digit < _numberButtons.size(); ++digit) {
        _numberButtons[digit]->SetInteractable(numberButtonsState[digit]);
    }
    _dotBtn->SetInteractable(dotState);
    _delBtn->SetInteractable(delState);
    _okBtn->SetInteractable(okState);
    _clearBtn->SetInteractable(clearState);
}

void CardPaymentPanelButtons::LockAllExceptNumber(int numberIndex) {
    // The bound is the real number of keys, and it is tested before the locking, so a bad index
    // changes nothing.
    if (numberIndex < 0 || numberIndex >= std::ssize(_numberButtons)) {
        throw std::out_of_range("numberIndex: Number index must be between 0 and 9.");
    }
    LockAllExcept(*_numberButtons[numberIndex]);
}

void CardPaymentPanelButtons::LockAllExceptDot() {
    LockAllExcept(*_dotBtn);
}

void CardPaymentPanelButtons::LockAllExceptOk() {
    LockAllExcept(*_okBtn);
}

void CardPaymentPanelButtons::UnlockAll() {
    SetAllInteractable(true);
}

void CardPaymentPanelButtons::LockAllExcept(Button& key) {
    // The order matters: locking afterwards would shut the chosen key as well.
    SetAllInteractable(false);
    key.SetInteractable(true);
}

void CardPaymentPanelButtons::SetAllInteractable(bool interactable) {
    SetButtonsInteractable(std::vector<bool>(_numberButtons.size(), interactable), interactable, interactable,
                           interactable, interactable);
}

} // namespace game
