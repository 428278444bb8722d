/*
 * Builds the settings dialogue: switches for music, effects and vibration, and a grid of
 * languages. The controls keep no state of their own. They read it from the game's managers
 * through small functions, and a click changes it there, so the display follows. The dialogue is
 * shown and hidden by SetShown, and the action that shows it is returned to the caller.
 */
#include "content/screens/SettingsScreen.h"

#include "content/screens/Controls.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiTweens.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/VibrationController.h"

#include <array>

namespace content {

using engine::Vec2;
using game::AudioManager;

namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float ROW_HEIGHT = 112;

/// In the order of their ids, each in its own words, so that a player can find the way back from any of them.
constexpr std::array LANGUAGES{"English", "Русский", "Türkçe", "Português", "Deutsch", "Español"};

void SetShown(Widget dialogue, bool shown) {
    auto& group = dialogue.Get<engine::CanvasGroup>();
    // Input changes at once, while the fade takes its time, so a dialogue that is fading out no
    // longer takes clicks.
    group.SetTakesInput(shown);
    // Unscaled time lets the fade run even when game time is slowed or stopped.
    engine::tween::Fade(group, shown ? 1 : 0, FADE_SECONDS).UseUnscaledTime();
}

struct SwitchRow {
    /// The whole row is one.
    Widget button;
    // Handed out so that the caller can decide how the track is coloured.
    Widget track;
};

// The name serves twice, as the object's name and inside the text key: "Music" gives
// "Text_Music_Key". The row gets its button here, but the caller attaches what a click does.
SwitchRow AddSwitchRow(Widget list, const std::string& name, std::string symbol, std::function<bool()> isOn) {
    const Widget row = list.Box(name).Top(0, ROW_HEIGHT);
    row.Add<engine::Button>();
    row.Icon(std::move(symbol), theme::MUTED).At(anchor::LEFT, {32, 0}, Vec2(56));
    row.Translated("Text_" + name + "_Key", theme::HEADING).Fill({116, 0, 200, 0}).AlignLeft();
    const Widget track = row.Box("Track", theme::ACCENT, theme::ROUND).At(anchor::RIGHT, {24, 0}, {136, 72}).Border();
    AddKnob(track, std::move(isOn));
    return {row, track};
}

void AddAudioRow(Widget list, const std::string& name, std::string symbol, bool (AudioManager::*get)() const,
                 void (AudioManager::*set)(bool)) {
    // The manager is looked up at each use and not here, so it need not exist while the screen is
    // being built.
    engine::Injector& injector = list.Object().GetScene().GetInjector();
    const auto isOn = [&injector, get] { return (injector.Get<AudioManager>().*get)(); };
    const SwitchRow row = AddSwitchRow(list, name, std::move(symbol), isOn);
    TintWhile(row.track, isOn, theme::ACCENT, theme::WELL);
    // A click sets the opposite of the present state: with music on, isOn() gives true and
    // SetMusicOn receives false.
    OnClick(row.button, [&injector, set, isOn] { (injector.Get<AudioManager>().*set)(!isOn()); });
}

// The track has no TintWhile as the audio rows do; its colouring is left to the controller, which
// is given the colour for the off state.
void AddHapticsRow(Widget list) {
    const SwitchRow row = AddSwitchRow(list, "Vibration", "vibration", game::VibrationController::IsActive);
    auto& controller = row.track.Add<game::VibrationController>();
    controller._deactiveColor = theme::WELL;
    OnClick(row.button, [&controller] { controller.ChangeState(); });
}

void AddLanguagePicker(Widget list) {
    const Widget heading = list.Group("LanguageHeading").Top(0, 64);
    heading.Icon("language", theme::MUTED).At(anchor::BOTTOM_LEFT, {8, 4}, Vec2(42));
    heading.Translated("Text_Language_Key", theme::BODY, theme::MUTED).Fill({64, 14, 0, 0}).AlignLeft();

    // Tall enough for two rows of buttons and the gap of 16. Six languages fill the grid of three
    // by two, so a seventh would need another row both here and in Cell.
    const Widget grid = list.Group("Languages").Top(0, 2 * theme::BUTTON_HEIGHT + 16);
    for (int id = 0; id < std::ssize(LANGUAGES); ++id) {
        const Widget button = grid.Box(LANGUAGES[id]).Cell(id, 3, 2, 16);
        button.Add<engine::Button>();
        button.Text(LANGUAGES[id], theme::HEADING).Fill(12);
        TintWhile(
            button, [id] { return game::LocalizationManager::SelectedLanguage() == id; }, theme::ACCENT, theme::CARD);
        // The id is the place in LANGUAGES, so reordering that list would make buttons choose the
        // wrong language. The localization manager must be in the scene by the time of the click.
        OnClick(button,
                [&scene = list.Object().GetScene(), id] { scene.Find<game::LocalizationManager>()->SetLanguage(id); });
    }
}

} // namespace

engine::Action AddSettings(engine::Scene& scene) {
    const Widget dialogue =
        Widget::Screen(scene, "SettingsScreen", ScreenOrder::Settings).Dialogue("SettingsDialogue", {960, 900});
    const Widget panel = dialogue.Content();
    panel.Translated("Text_Settings_Key", theme::TITLE).Top(28, 96, 48).AlignLeft();
    OnClick(panel.IconButton("CloseSettings", "close").At(anchor::TOP_RIGHT, {theme::MARGIN, 18}, Vec2(116)),
            [dialogue] { SetShown(dialogue, false); });

    // The rows all ask for offset 0 and the column stacks them, so the order of the calls below is
    // the order on the screen. It starts 24 below the title, which ends at 28 + 96 = 124.
    const Widget list = panel.Column("Rows", 16).Top(148, 0, theme::MARGIN);
    AddAudioRow(list, "Music", "music_note", &AudioManager::MusicOn, &AudioManager::SetMusicOn);
    AddAudioRow(list, "Effects", "volume_up", &AudioManager::SfxOn, &AudioManager::SetSfxOn);
    AddHapticsRow(list);
    AddLanguagePicker(list);
    // The widget is captured by value, so the action stays usable after this function has
    // returned.
    return [dialogue] { SetShown(dialogue, true); };
}

} // namespace content
