/*
 * Fills and shows the dialogue, then waits for one of two answers. Show picks a table, writes the
 * customer's line with the table number, playing time and price, and binds both buttons for this
 * customer; either answer hides the dialogue before its callback runs. TypeText is the gradual way
 * to write a text, splitting it so that colour tags never appear half typed.
 */
#include "game/customers/ClientReservationUI.h"

#include "engine/device/Culture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/club/Table.h"
#include "game/club/TableManager.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/Skin.h"
#include "game/payment/CheckoutManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/RichText.h"
#include "game/presentation/VibrationController.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float FADE_DURATION = 0.25f; ///< seconds

std::string Highlighted(std::string_view text) {
    return Colored("green", text);
}

/// What is typed at a stroke: one character of plain text, or a whole highlighted part with its tags.
std::vector<std::string> SplitStrokes(std::string_view text) {
    constexpr std::string_view OPENING = "<color=green>";
    constexpr std::string_view CLOSING = "</color>";

    std::vector<std::string> strokes;
    // Plain and highlighted parts take turns, beginning with a plain one, so tags must come in
    // pairs and not nest. "Hi <color=green>PC-3</color>!" gives the strokes H, i, a space, the
    // whole of PC-3 in its tags, and the exclamation mark. A text that opens with a tag just has
    // an empty plain part first.
    for (bool highlighted = false;; highlighted = !highlighted) {
        // A tag that is not found yields npos, the largest value, so the minimum is the nearer
        // tag, and is npos only when neither is left.
        const std::size_t end = std::min(text.find(OPENING), text.find(CLOSING));
        if (highlighted) {
            strokes.push_back(Highlighted(text.substr(0, end)));
        } else {
            std::ranges::move(SplitCharacters(text.substr(0, end)), std::back_inserter(strokes));
        }
        if (end == std::string_view::npos) {
            return strokes;
        }
        // Drops everything up to the end of the tag just found, so the next round starts on the
        // text behind it.
        text.remove_prefix(text.find('>', end) + 1);
    }
}

} // namespace

void ClientReservationUI::Construct(TableManager& tableManager, AudioManager& audioManager) {
    _tableManager = tableManager;
    _audioManager = audioManager;
}

void ClientReservationUI::OnCreate() {
    _canvasGroup = Object().Get<CanvasGroup>();
}

void ClientReservationUI::Show(CustomerNPC& customerNPC, TableAction onSuccessAction, Action onFailedAction,
                               Table* tableSelect) {
    SetShown(true);
    _audioManager->PlaySfx(_showSfx);

    // Whether Ok can be pressed depends on any table being free, even when the caller names one.
    Table* table = _tableManager->GetRandomAvailableTable();
    const bool available = table != nullptr;
    _okBtn->SetInteractable(available);
    _notAvailibeText->SetEnabled(!available);
    _clientNameText->SetText(customerNPC.Skin->Name());
    if (!available) {
        // With no table free, any table stands in, so that the buttons still have one to be bound
        // to; Ok is disabled meanwhile.
        table = _tableManager->GetRandomTable();
    }
    if (!tableSelect) {
        tableSelect = table;
    }

    std::string text = customerNPC.Skin->ReservationDialogue();
    // The request with its price is added only when a table is free; otherwise the customer's own
    // line stands alone.
    if (available) {
        const int minutes = customerNPC.GameTimeInMinutes;
        const float cost = CheckoutManager::CalculateGameTimeCost(minutes, tableSelect->PC().TotalHourlyRate());
        text += ".\n" + GetReservationText(tableSelect->TableNumber(), minutes, cost);
    }
    _clientDescriptionText->SetText(std::move(text));
    SetButtonListener(tableSelect, std::move(onSuccessAction), std::move(onFailedAction));
}

void ClientReservationUI::Hide() {
    SetShown(false);
    _typeCoroutine.Stop();
}

void ClientReservationUI::SetShown(bool shown) {
    // Input switches at once while the fade takes its quarter second, so a dialogue that is fading
    // out takes no second click.
    tween::Fade(*_canvasGroup, shown ? 1 : 0, FADE_DURATION);
    _canvasGroup->SetTakesInput(shown);
}

std::string ClientReservationUI::GetReservationText(int pc, int time, float cost) {
    // The order of the six parts is fixed here for every language: request, table, duration
    // phrase, time, payment phrase, price. Only the table, time and price are highlighted.
    return fmt::format("{} {} {} {} {} {}", LocalizationManager::GetTranslate("Text_OccupyRequest_Key"),
                       Highlighted(fmt::format("{}-{}", LocalizationManager::GetTranslate("Text_Pc_Key"), pc)),
                       LocalizationManager::GetTranslate("Text_DurationKey_Key"),
                       Highlighted(CustomerNPC::FormatMinutesToHoursAndMinutes(time)),
                       LocalizationManager::GetTranslate("Text_PaymentIntent_Key"),
                       Highlighted(Culture::Fixed(cost, 2) + "$"));
}

void ClientReservationUI::SetButtonListener(Table* table, TableAction onSuccessAction, Action onFailedAction) {
    const auto answerWith = [this](Button& button, Action answer) {
        // The buttons are reused for every customer, so the previous customer's answer has to go
        // first.
        button.OnClick.Clear();
        button.OnClick.Add(this, [this, answer = std::move(answer)] {
            // Hiding comes before the answer, so an answer that opens the dialogue again is not
            // hidden straight after.
            Hide();
            answer();
            VibrationController::CallVibration("ClientReservationUI Btn", HapticPreset::LightImpact);
            _audioManager->PlaySfx(_clickSfx);
        });
    };
    // Wraps the table into the callback, so that both buttons can share a handler that takes no
    // argument.
    answerWith(*_okBtn, [this, onSuccessAction = std::move(onSuccessAction), table = Ref<Table>(table)] {
        onSuccessAction(*table);
        _audioManager->PlaySfx(_clickSfx);
    });
    answerWith(*_cancelBtn, std::move(onFailedAction));
}

Routine ClientReservationUI::TypeText(std::string description) {
    _clientDescriptionText->SetText("");
    const std::vector<std::string> strokes = SplitStrokes(description);
    for (const std::string& stroke : strokes) {
        // Each stroke is added to what the label shows, so anything else that sets this label
        // during typing mixes with the text.
        _clientDescriptionText->SetText(_clientDescriptionText->Text() + stroke);
        co_await Seconds{_typeSpeed};
    }
    _typeCoroutine = {};
}

} // namespace game
