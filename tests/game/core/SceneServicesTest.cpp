/*
 * Checks the services around the scene: saving, restarting, the open sign, the speed keys and the
 * gizmo lines. Most are driven by key or text events, or by a direct call, and read back from the
 * log, static state or what is shown.
 */
#include "engine/render/Gizmos.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/GameTimeManager.h"
#include "game/core/OpenCloseClub.h"
#include "game/core/SaveManager.h"
#include "game/presentation/LocalizationManager.h"
#include "tests/game/core/CrosshairTest.h"

using namespace engine;
using namespace game;

namespace {

using SceneServices = support::CrosshairTest;

TEST_F(SceneServices, APauseAndEachPressOfF10SaveOnce) {
    int saves = 0;
    SaveManager::OnSave.Add(&log, [&] { ++saves; });
    Save();
    EXPECT_EQ(saves, 1);

    Step({KeyEvent{Key::F10, true}});
    Wait(0.5f);
    // Released and pressed again within one step, which still counts as a new press. Holding the
    // key for half a second added nothing, so 1 + 1 + 1 makes 3.
    Step({KeyEvent{Key::F10, false}, KeyEvent{Key::F10, true}});
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(log.Count("Сохраняем данные..."), 3);
}

TEST_F(SceneServices, ARestartSavesNothingAndKeepsTheSignAndTheLanguage) {
    The<OpenCloseClub>().ChangeState();
    LocalizationManager::SetLanguage(4);
    // Drops earlier messages, so that the counts below belong to the restart alone.
    log.informations.clear();
    The<GameManager>().RestartScene();
    Wait(CHECK);
    EXPECT_EQ(log.Count("GameManager initialized!"), 1);
    EXPECT_EQ(log.Count("Сохраняем данные..."), 0);
    EXPECT_TRUE(Shows("Geschlossen"));

    PointAt();
    InteractController::ClearCurrentInteractable(); // reaches the new scene's controller
    EXPECT_FALSE(The<InteractController>().CurrentInteractable);
}

TEST_F(SceneServices, TheSignTurnsOnEveryFaceUnlessTheDayIsOver) {
    auto& sign = The<OpenCloseClub>();
    const auto reads = [&](const char* text, Color color) {
        // Without the check for an empty list, a sign with no faces would pass.
        return !sign._text.empty() && std::ranges::all_of(sign._text, [&](const Label* face) {
            return face->Text() == text && face->GetColor() == color;
        });
    };
    EXPECT_TRUE(reads("Open", colors::GREEN));
    sign.ChangeState();
    EXPECT_TRUE(reads("Close", colors::RED));
    GameTimeManager::IsDayEnded = true;
    // The sign is closed by now, so this would open it if the day were not over.
    sign.ChangeState();
    EXPECT_FALSE(OpenCloseClub::State);
}

TEST_F(SceneServices, TheFirstDigitFromOneToFiveSetsTheSpeed) {
    Step({TextEvent{'0'}, TextEvent{'6'}, TextEvent{'w'}});
    EXPECT_EQ(Time::Scale(), 1);
    Step({TextEvent{'9'}, TextEvent{'2'}, TextEvent{'4'}});
    // The 4 came in the same step as the 2 and must not take effect a step later.
    Step();
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(log.Count("<color=yellow>Текущая скорость времени: 2</color>"), 1);
}

TEST_F(SceneServices, SelectingAnObjectAddsItsGizmos) {
    const auto lines = [&](const char* selected, Color color) {
        return std::ranges::count(Gizmos::Of(Scene(), selected).Segments(), color, &Gizmos::Segment::color);
    };
    EXPECT_EQ(lines("", colors::YELLOW), 12); // the entrance's cube
    // The 12 edges of the entrance's cube, drawn without any selection, plus 12 more for the
    // selected object.
    EXPECT_EQ(lines("Litter", colors::YELLOW), 24);
    EXPECT_EQ(lines("Desk place 1", colors::GREEN), 1);
    EXPECT_GT(lines("Bat", colors::RED), 1);
    EXPECT_EQ(lines("Litter", colors::RED), 0);
}

} // namespace
