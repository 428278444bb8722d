/*
 * Launches the whole club and uses its screens as a player would, by tapping named controls and
 * looking for text. The first tests follow the settings, the club switch and the advertisement
 * through their states. The later ones sweep over controls, buttons, labels and images at several
 * screen sizes and in each language, so new ones found in the scene are covered without being
 * listed.
 */
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiQueries.h"
#include "game/core/OpenCloseClub.h"
#include "game/core/PlayerController.h"
#include "game/presentation/AdsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/VibrationController.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/ClubTest.h"

#include <algorithm>

namespace content {
namespace {

using game::LocalizationManager;

using ScreensTest = support::ClubTest;

TEST_F(ScreensTest, TheSettingsSwitchWhatTheyName) {
    Launch();
    const auto& audio = The<game::AudioManager>();
    // The music switch must be out of reach until the settings are open.
    EXPECT_FALSE(CanTap("Music"));

    Tap("Settings");
    Tap("Music");
    EXPECT_FALSE(audio.MusicOn());
    // Checked between the two taps, to show that the music switch leaves the effects alone.
    EXPECT_TRUE(audio.SfxOn());
    Tap("Effects");
    EXPECT_FALSE(audio.SfxOn());
    Tap("Vibration");
    EXPECT_FALSE(game::VibrationController::IsActive());

    Tap("Deutsch");
    Wait(0.3f);
    EXPECT_TRUE(Shows("Einstellungen"));
    Tap("CloseSettings");
    Wait(0.3f);
    EXPECT_FALSE(Shows("Einstellungen"));
}

TEST_F(ScreensTest, TheClubSwitchWaitsForTheTutorial) {
    Launch(Tutorial::AsStored);
    EXPECT_FALSE(CanTap("ClubSwitch"));

    // The flag is static and set by hand here; the Step after it gives the HUD a frame to react
    // before the tap.
    game::TutorialManager::IsTutorialCompleted = true;
    Step();
    Tap("ClubSwitch");
    EXPECT_FALSE(game::OpenCloseClub::State);
    EXPECT_TRUE(Shows("Club closed"));
}

TEST_F(ScreensTest, TheAdvertisementCoversEverythingUntilItIsClosed) {
    Launch();
    The<game::AdsManager>().ForceShowAd();
    // The advertisement may take up to 5 seconds to pause the app, and the checks below make sense
    // only once it has.
    ASSERT_TRUE(WaitUntil([&] { return App().IsPaused(); }, 5));
    EXPECT_TRUE(Shows("Back to the game"));
    EXPECT_FALSE(CanTap("Settings"));

    Tap("CloseAd");
    EXPECT_FALSE(App().IsPaused());
    EXPECT_FALSE(Shows("Back to the game"));
    EXPECT_TRUE(CanTap("Settings"));
}

TEST_F(ScreensTest, EveryHudControlCanBeReachedAtOnceOnEveryShapeOfScreen) {
    Launch();
    // These are 4:3, 16:9 and 21:9.
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
        engine::Screen::Current().Resize(size);
        for (const char* name : {"Take", "Place", "Sell", "Open", "Close"}) {
            // Shows all the action buttons together, the most crowded the HUD can get, so that any
            // overlap comes to light.
            Scene().FindObject("Hud")->FindChild(name)->SetActive(true);
        }
        Step();
        std::set<std::string> reachable;
        for (const engine::SceneObject* control : engine::ReachableControls(Scene())) {
            reachable.insert(control->Name());
        }
        // The sets must be equal, so an unexpected control fails the test just as a missing one
        // does.
        EXPECT_EQ(reachable, (std::set<std::string>{"Joystick", "Look", "Interact", "Take", "Place", "Sell", "Open",
                                                    "Close", "Settings", "ClubSwitch"}));
    }
}

TEST_F(ScreensTest, EveryButtonIsHighEnoughForAThumb) {
    Launch();
    const engine::SceneObject* hud = Scene().FindObject("Hud");
    for (const engine::Button* button : Scene().FindAll<engine::Button>()) {
        const engine::SceneObject& object = button->Object();
        // Relies on every button having a canvas above it, since the result is dereferenced
        // unchecked.
        const bool inHud = &object.FindAbove<engine::Canvas>()->Object() == hud;
        EXPECT_GE(object.Get<engine::Rectangle>().Size().y, inHud ? 110 : 90) << object.Name();
    }
}

TEST_F(ScreensTest, ADragOverTheSameShareOfTheScreenTurnsAsFarAfterAResize) {
    Launch();
    const auto degreesPerScreen = [&](glm::ivec2 size) {
        engine::Screen::Current().Resize(size);
        Step();
        // Turn per pixel times the width gives the turn for a drag across the whole screen. From
        // 1280 to 3840 pixels the width triples, so _sensivity has to fall to a third.
        return The<game::PlayerController>()._sensivity * static_cast<float>(size.x);
    };
    const float small = degreesPerScreen({1280, 720});
    EXPECT_FLOAT_EQ(degreesPerScreen({3840, 2160}), small);
}

TEST_F(ScreensTest, EveryTextFitsAndEverySymbolExists) {
    Launch();
    engine::Screen::Current().Resize({1024, 768});
    for (int language = 0; language < std::ssize(LocalizationManager::LANGUAGE_CODES); ++language) {
        LocalizationManager::SetLanguage(language);
        Step();
        for (const engine::Label* label : Scene().FindAll<engine::Label>()) {
            // One that has never been shown still holds its key.
            const std::string text = LocalizationManager::GetTranslate(label->Text());
            const auto layout = LayOutText(text, label->Style(), label->Object().Get<engine::Rectangle>().Size());
            // A text that still begins like a key has no translation in this language.
            EXPECT_FALSE(text.starts_with("Text_")) << text;
            EXPECT_TRUE(text.empty() || layout.fits) << text;
            // Glyph 0 is what a font gives for a character it lacks.
            EXPECT_EQ(std::ranges::count(layout.glyphs, 0U, &engine::PlacedGlyph::glyph), 0) << text;
        }
    }
    for (const engine::Image* image : Scene().FindAll<engine::Image>()) {
        const std::string& symbol = image->GetSprite().SymbolName();
        // A known symbol name is shaped into one glyph, while an unknown one would fall apart into
        // several. An empty name gives none, which also passes.
        EXPECT_LE(engine::Font::Symbols().Shape(symbol).size(), 1U) << symbol;
    }
}

} // namespace
} // namespace content
