/*
 * Keeps no copy of the balance: every read and write goes to the preference store, so the label
 * shows what is stored. Both public changes round their amount and pass it, with its sign, to
 * Book, which stores the sum, shows the popup, plays the sound and redraws the label.
 */
#include "game/core/MoneyManager.h"

#include "engine/device/Culture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "game/core/Rounding.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MoneyPopupManager.h"

namespace game {
namespace {

constexpr std::string_view MONEY_KEY = "Money";
constexpr float STARTING_MONEY = 150;

} // namespace

void MoneyManager::Construct(MoneyPopupManager& moneyPopupManager, AudioManager& audioManager) {
    _moneyPopupManager = moneyPopupManager;
    _audioManager = audioManager;
}

float MoneyManager::Money() const {
    return engine::Preferences::Current().GetFloat(MONEY_KEY, STARTING_MONEY);
}

void MoneyManager::IncreaseMonney(float amount) {
    Book(RoundToCents(amount), _increaseMoneyClip);
}

void MoneyManager::DecreaseMonney(float amount) {
    Book(-RoundToCents(amount), _decreaseMoneyClip);
}

void MoneyManager::OnStart() {
    RefreshLabel();
}

void MoneyManager::Book(float signedAmount, engine::AudioClip sound) {
    // The sum is rounded as well as the amount, so that float error does not build up over many
    // bookings.
    engine::Preferences::Current().SetFloat(MONEY_KEY, RoundToCents(Money() + signedAmount));
    _moneyPopupManager->ShowMoneyPopup(signedAmount);
    _audioManager->PlaySfx(sound);
    RefreshLabel();
}

void MoneyManager::RefreshLabel() {
    _moneyText->SetText(engine::Culture::Fixed(Money(), 2) + "$");
}

} // namespace game
