/*
 * Runs a cash payment in which the player counts out the change piece by piece. Show fixes the
 * amount received and the change due. EnterValue, Delete and Clear then keep the pile of pieces
 * and _givingAmount in step, and CheckTransaction compares that sum with the change. Too little
 * fails; enough or more succeeds, with the excess taken off the total.
 */
#include "game/payment/CashPaymentPanel.h"

#include "engine/device/Culture.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/RichText.h"
#include "game/presentation/VibrationController.h"

#include <charconv>

namespace game {

using namespace engine;

namespace {

constexpr float PIECE_MOVE_DURATION = 0.3f; ///< seconds
// Metres.
constexpr float JUMP_POWER = 0.1f;
constexpr float PIECE_THICKNESS = 0.005f;
constexpr float PILE_SCATTER = 0.005f;

/// The decimal number of seven significant digits that a single-precision one stands for.
double AsDecimal(float value) {
    // 0.1f is really about 0.100000001; seven digits print it as "0.1", which parses to the double
    // nearest to 0.1, so the single-precision error is not carried into the sum.
    const std::string digits = fmt::format("{:.7g}", value);
    double decimal = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), decimal);
    return decimal;
}

void InitializeCashObject(SceneObject& cashObject) {
    // The piece starts at its parent's origin, turned to a random heading so that the pile looks
    // uneven.
    cashObject.SetLocalPosition(Vec3(0));
    cashObject.SetLocalScale(Vec3(1));
    cashObject.SetEuler({90, Random::Current().Range(0, 360), 0});
}

void DestroyAfter(const Tween& tween, SceneObject& cashObject) {
    tween.OnComplete([&cashObject] { cashObject.Destroy(); });
}

void AnimateCashMovement(SceneObject& cashObject, Vec3 endPosition, bool destroy) {
    const Tween jump = tween::Jump(cashObject, endPosition, JUMP_POWER, PIECE_MOVE_DURATION);
    // The piece has to live until its jump ends, so it is destroyed on completion.
    if (destroy) {
        DestroyAfter(jump, cashObject);
    }
}

} // namespace

void CashPaymentPanel::InitPaymentPanel() {
    _buttons.Initialize([this](float value) { EnterValue(value); }, [this] { CheckTransaction(); },
                        [this] { Delete(); }, [this] { Clear(); }, *_audioManager, _clickSfx);
}

void CashPaymentPanel::Show(CustomerNPC& customerNPC) {
    // The base class goes first, since the received amount is worked out from _totalAmount.
    PaymaentPanel::Show(customerNPC);
    SetCustomerCashAmount();
}

void CashPaymentPanel::SetCustomerCashAmount() {
    _enteredCashAmount = GenerateRandomOverpaidAmount();
    _changeAmount = _enteredCashAmount - _totalAmount;
    UpdateDisplay();
}

float CashPaymentPanel::GenerateRandomOverpaidAmount() const {
    // A total of 12.50 is cut to 12 and gives a base of 11.
    const auto base = static_cast<float>(static_cast<int>(_totalAmount) - 1);
    Random& random = Random::Current();
    if (random.Range(0.0f, 1.0f) < 0.5f) {
        return (_totalAmount - base) + base;
    }
    return static_cast<float>(_billDenominations[random.Range(1, static_cast<int>(_billDenominations.size()))]) + base;
}

void CashPaymentPanel::AnimateTextScale() {
    Pulse(*_changeText);
}

void CashPaymentPanel::UpdateDisplay() {
    _receivedText->SetText(Culture::Fixed(_enteredCashAmount, 2));
    _changeText->SetText(Culture::Fixed(_changeAmount, 2));
    _givingText->SetText(Colored(GetGivingTextColor(), "$" + Culture::Fixed(_givingAmount, 2)));
}

std::string_view CashPaymentPanel::GetGivingTextColor() const {
    if (IsOverpaid()) {
        return "red";
    }
    return IsShort() ? "yellow" : "green";
}

// Together with IsOverpaid this leaves a band of Tolerance on either side of the change due that
// counts as exact, so float rounding cannot fail a correct sum.
bool CashPaymentPanel::IsShort() const {
    return _givingAmount < _changeAmount - Tolerance;
}

bool CashPaymentPanel::IsOverpaid() const {
    return _givingAmount > _changeAmount + Tolerance;
}

void CashPaymentPanel::EnterValue(float number) {
    SpawnCash(number);
    // Added as decimals, so that ten dimes make exactly a dollar.
    SetGivingAmount(static_cast<float>(AsDecimal(_givingAmount) + AsDecimal(number)));
}

void CashPaymentPanel::Delete() {
    if (_spawnedCashObjects.empty()) {
        return;
    }
    // Copied, because pop_back ends the life of the element. The newest piece goes first, which
    // takes the pile down from the top.
    const Piece piece = _spawnedCashObjects.back();
    _spawnedCashObjects.pop_back();
    AnimateCashMovement(*piece.cashObject, _changeSpawnPosition->Position(), true);
    SetGivingAmount(_givingAmount - piece.amount);
}

void CashPaymentPanel::Clear() {
    // The pieces leave the list at once, though they shrink for another 0.3 seconds, so a new pile
    // starts again from the bottom.
    for (const Piece& piece : _spawnedCashObjects) {
        DestroyAfter(tween::Scale(*piece.cashObject, Vec3(0), PIECE_MOVE_DURATION), *piece.cashObject);
    }
    _spawnedCashObjects.clear();
    SetGivingAmount(0);
}

// EnterValue, Delete and Clear all set the sum here, so the display and the pulse follow every
// change.
void CashPaymentPanel::SetGivingAmount(float amount) {
    _givingAmount = amount;
    UpdateDisplay();
    VibrationController::CallVibration("CashPaymentPanel", HapticPreset::LightImpact);
}

void CashPaymentPanel::SpawnCash(float amount) {
    SceneObject& cashObject = GetScene().Instantiate(amount >= 1 ? billTemplate : coinTemplate, _changeSpawnPosition);
    InitializeCashObject(cashObject);
    // The end position must be taken before the piece joins the list, as its height is the number
    // of pieces below it.
    AnimateCashMovement(cashObject, CalculateEndPosition(), false);
    _spawnedCashObjects.push_back({amount, cashObject});
}

Vec3 CashPaymentPanel::CalculateEndPosition() const {
    const float dx = Random::Current().Range(-PILE_SCATTER, PILE_SCATTER);
    const float dz = Random::Current().Range(-PILE_SCATTER, PILE_SCATTER);
    // The first piece lies at height 0, the third at 2 * 0.005 = 0.01.
    const float height = static_cast<float>(_spawnedCashObjects.size()) * PIECE_THICKNESS;
    return _changeTargetPosition->Position() + Vec3(dx, height, dz);
}

void CashPaymentPanel::CheckTransaction() {
    // A second press during the result would reduce the total again.
    if (IsShowingResult()) {
        return;
    }
    if (IsShort()) {
        FailedTransaction();
        return;
    }
    // Change given beyond what was due lowers the total: with a total of 15, change of 5 and 6
    // given, 14 less Tolerance remains. This has to come before SuccessfulTransaction, whose Clear
    // sets _givingAmount to zero.
    _totalAmount = ((_changeAmount - Tolerance) + _totalAmount) - _givingAmount;
    SuccessfulTransaction(IsOverpaid());
}

void CashPaymentPanel::SuccessfulTransaction(bool isOverpaid) {
    PaymaentPanel::SuccessfulTransaction(isOverpaid);
    // Comes after the base class has handled the result, and removes the counted pieces for the
    // next payment.
    Clear();
    AnalyticsEventLogger::LogOnce("cash_payment");
}

// CheckTransaction comes here only when IsShort holds, so one fixed message fits.
void CashPaymentPanel::FailedTransaction() {
    PaymaentPanel::FailedTransaction();
    ExplainFailure("Text_NotEnoughChange_Key");
}

} // namespace game
