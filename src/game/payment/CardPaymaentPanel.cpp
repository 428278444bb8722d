/*
 * Lists the bill on a receipt and checks the amount typed in against the total. Digits, dot,
 * delete and clear each build a candidate entry and pass it to AcceptKey, which alone changes the
 * entry, the dot flag and the display. CheckTransaction parses the entry and settles or fails the
 * payment. While a result is showing, both AcceptKey and CheckTransaction ignore the press.
 */
#include "game/payment/CardPaymaentPanel.h"

#include "engine/device/Culture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/club/Table.h"
#include "game/customers/CustomerNPC.h"
#include "game/data/ProductData.h"
#include "game/payment/PaymentItem.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/VibrationController.h"

namespace game {

using namespace engine;

namespace {

/// No digit is added to an entry this long.
constexpr std::size_t LONGEST_ENTRY = 10;

} // namespace

void CardPaymaentPanel::InitPaymentPanel() {
    _buttons.Initialize([this](float digit) { EnterValue(digit); }, [this] { AddDot(); }, [this] { Delete(); },
                        [this] { CheckTransaction(); }, [this] { Clear(); }, *_audioManager, _clickSfx);
}

void CardPaymaentPanel::Show(CustomerNPC& customerNPC) {
    PaymaentPanel::Show(customerNPC);

    Table& table = *customerNPC.Table;
    AddReceiptLine().Init(fmt::format("PC_{}", table.TableNumber()),
                          CustomerNPC::FormatMinutesToHoursAndMinutes(customerNPC.GameTimeInMinutes),
                          Dollars(table.PC().TotalHourlyRate()) + "/" + LocalizationManager::GetTranslate("Text_H_Key"),
                          Dollars(customerNPC.GameTimeCost()));
    // The second line appears only for a customer who asked for a product; its quantity is 1, so
    // unit price and sum are the same.
    if (const ProductData* product = customerNPC.RequestProduct) {
        const std::string price = Dollars(product->GetSellingPrice());
        AddReceiptLine().Init(product->ProductName(), "1", price, price);
    }
}

PaymentItem& CardPaymaentPanel::AddReceiptLine() {
    return GetScene().Instantiate(_paymentItem, _paymentCart);
}

void CardPaymaentPanel::Hide() {
    PaymaentPanel::Hide();
    // Show only adds lines, so those left here would turn up on the next customer's receipt.
    for (SceneObject* line : _paymentCart->Children()) {
        line->Destroy();
    }
}

// A custom text covers the entry on the display without changing it.
void CardPaymaentPanel::RenderTotalAmount(const std::string& customText) {
    _totalText->SetText(Culture::General(_totalAmount) + "$");
    if (customText.empty()) {
        UpdateDisplay();
    } else {
        _displayText->SetText(customText);
    }
}

void CardPaymaentPanel::UpdateDisplay() {
    _displayText->SetText(_enteredAmount.empty() ? "0.00" : _enteredAmount);
}

void CardPaymaentPanel::EnterValue(float number) {
    if (_enteredAmount.size() < LONGEST_ENTRY) {
        // The cast gives "7" for 7.0, where the float itself would print as "7.000000".
        const std::string digit = std::to_string(static_cast<int>(number));
        AcceptKey(digit, _enteredAmount + digit);
    }
}

// The length limit is not applied here, so ten digits and a dot make an entry of 11 characters.
void CardPaymaentPanel::AddDot() {
    if (!_dotUsed && !_enteredAmount.empty()) {
        AcceptKey(".", _enteredAmount + ".");
    }
}

void CardPaymaentPanel::Delete() {
    // Deleting the last character goes through Clear, so listeners hear "Clear" and not "Del".
    if (_enteredAmount.size() == 1) {
        Clear();
    } else if (!_enteredAmount.empty()) {
        AcceptKey("Del", _enteredAmount.substr(0, _enteredAmount.size() - 1));
    }
}

void CardPaymaentPanel::Clear() {
    AcceptKey("Clear", "");
}

void CardPaymaentPanel::AcceptKey(const std::string& key, std::string newAmount) {
    if (IsShowingResult()) {
        return;
    }
    _enteredAmount = std::move(newAmount);
    // Worked out from the text, so deleting the dot of "12." allows a new one.
    _dotUsed = _enteredAmount.find('.') != std::string::npos;
    UpdateDisplay();
    VibrationController::CallVibration("CardPaymaentPanel", HapticPreset::LightImpact);
    OnButtonPressed.Raise(key);
}

void CardPaymaentPanel::CheckTransaction() {
    if (IsShowingResult()) {
        return;
    }
    // The invariant culture matches the "." that AddDot types, whatever the device's locale. Text
    // that does not parse neither settles nor fails the payment, but "Ok" is still raised.
    if (const std::optional<float> amount = Culture::ParseInvariant(_enteredAmount)) {
        // Compared as numbers, so "12.5" and "12.50" both pay a bill of 12.50.
        if (std::abs(*amount - _totalAmount) < Tolerance) {
            SuccessfulTransaction(false);
            AnalyticsEventLogger::LogOnce("card_payment");
        } else {
            FailedTransaction();
        }
    }
    OnButtonPressed.Raise("Ok");
}

void CardPaymaentPanel::FailedTransaction() {
    PaymaentPanel::FailedTransaction();
    ExplainFailure("Text_WrongPaymentValue_Key");
}

} // namespace game
