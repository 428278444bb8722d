/*
 * Runs the part of a payment that does not depend on how it is paid. OnStart records where the
 * panel stands and hides it; Show slides it in with the customer's bill. A payment game then
 * reports its outcome through SuccessfulTransaction or FailedTransaction, and both start ShowText,
 * which puts the result in place of the bill for a second. After a failure the bill returns and
 * the game goes on; after a success the amount goes to the CheckoutManager and the panel slides
 * out.
 */
#include "game/payment/PaymaentPanel.h"

#include "engine/device/Culture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/core/Rounding.h"
#include "game/customers/CustomerNPC.h"
#include "game/payment/CheckoutManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/MessageManager.h"
#include "game/presentation/RichText.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec3 HIDE_OFFSET{0, -1000, 0};
// Seconds on show.
constexpr float RESULT_TIME = 1;
constexpr float EXTRA_CHANGE_WARNING_TIME = 2;

} // namespace

void PaymaentPanel::Construct(MessageManager& messageManager, CheckoutManager& checkoutManager,
                              AudioManager& audioManager) {
    _messageManager = messageManager;
    _checkoutManager = checkoutManager;
    _audioManager = audioManager;
}

void PaymaentPanel::OnStart() {
    _canvasGroup = Object().Parent()->Get<CanvasGroup>();
    _initialScale = _totalText->Object().LocalScale();
    // The scene places the panel where it is to be seen, so this must be read before Hide starts
    // to move it. A panel at (10, 20, 0) hides at (10, -980, 0).
    _showPos = Object().LocalPosition();
    _hidePos = _showPos + HIDE_OFFSET;
    InitPaymentPanel();
    Hide();
}

void PaymaentPanel::Show(CustomerNPC& customerNPC) {
    // Made active before the slide, since the last Hide left the object inactive and the group
    // transparent.
    SetShown(true);
    SlideTo(_showPos);
    _totalAmount = customerNPC.CalculateTotalAmount();
    RenderTotalAmount("");
    AnimateTextScale();
    _audioManager->PlaySfx(_openSfx);
}

void PaymaentPanel::Hide() {
    SlideTo(_hidePos);
    // Hung on the tween that SlideTo has just stored, so it must follow that call. The panel stays
    // visible until the slide is over.
    _slide.OnComplete([this] { SetShown(false); });
}

void PaymaentPanel::SlideTo(Vec3 localPosition) {
    // A slide out that went on would hide the panel of the next payment when it ends.
    _slide.Kill();
    _slide = tween::MoveLocal(Object(), localPosition, TWEEN_DURATION);
}

void PaymaentPanel::SetShown(bool shown) {
    Object().SetActive(shown);
    _canvasGroup->SetAlpha(shown ? 1 : 0);
    _canvasGroup->SetTakesInput(shown);
}

void PaymaentPanel::RenderTotalAmount(const std::string& customText) {
    _totalText->SetText(customText.empty() ? Dollars(_totalAmount) : customText);
}

std::string PaymaentPanel::Dollars(float amount) {
    return "$" + Culture::General(amount);
}

void PaymaentPanel::AnimateTextScale() {
    Pulse(*_totalText);
}

void PaymaentPanel::Pulse(Label& label) const {
    tween::KillAll(label.Object());
    // Begun from wherever the last pulse was cut off, each one would be shallower than the one before.
    label.Object().SetLocalScale(_initialScale);
    // With the default fields a label of scale 1 grows to 1.2 in half a second and shrinks back in
    // the next, until another Pulse kills the tween.
    tween::Scale(label.Object(), _initialScale * _maxScale, _scaleDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(FOREVER, LoopType::Yoyo);
}

void PaymaentPanel::SuccessfulTransaction(bool isOverpaid) {
    onSuccessfulTransaction.Raise(isOverpaid);
    const std::string success = LocalizationManager::GetTranslate("Text_Success_Key");
    // Too much change still completes the sale, so done is true either way; only the colour, the
    // message and its time on show differ.
    StartRoutine(ShowText(Colored(isOverpaid ? "red" : "green", success), true));
    _audioManager->PlaySfx(_successSfx);
    if (isOverpaid) {
        _messageManager->DisplayCustomMessage(LocalizationManager::GetTranslate("Text_AttentionGaveExtraChange_Key"),
                                              colors::YELLOW, EXTRA_CHANGE_WARNING_TIME);
    } else {
        _messageManager->DisplayCustomMessage(success + "!", colors::GREEN, RESULT_TIME);
    }
}

void PaymaentPanel::FailedTransaction() {
    StartRoutine(ShowText(Colored("red", LocalizationManager::GetTranslate("Text_Failed_Key")), false));
    onFailedTransaction.Raise();
    _audioManager->PlaySfx(_failedSfx);
}

void PaymaentPanel::ExplainFailure(std::string_view key) const {
    _messageManager->DisplayCustomMessage(LocalizationManager::GetTranslate(key), colors::RED, RESULT_TIME);
}

// The message is taken by value because the routine reads it from its own frame, which outlives
// the caller's temporary string. While the text is up, IsShowingResult returns true.
Routine PaymaentPanel::ShowText(std::string message, bool done) {
    _isShowText = true;
    RenderTotalAmount(message);
    co_await Seconds{RESULT_TIME};
    if (done) {
        // Before it is shown once more: the cash game leaves its tolerance in it, and even less than nothing.
        _totalAmount = RoundToCents(std::max(_totalAmount, 0.0f));
    }
    RenderTotalAmount("");
    _isShowText = false;
    if (done) {
        // The money is credited before Clear, which each payment game implements for itself, can
        // touch the entered values. PayComplate also ends the active payment, so ActivePanel is
        // already none when the panel begins to slide out.
        _checkoutManager->PayComplate(_totalAmount);
        Clear();
        Hide();
    }
}

} // namespace game
