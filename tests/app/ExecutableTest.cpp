/*
 * Runs the program as a separate process and judges it by its exit code, its output and the files
 * in its data folder. A headless club inside the test process writes the starting save and tells
 * where the buttons lie, while xdotool sends the real input to a virtual X display. Progress is
 * seen by polling the output, so a step that depends on an earlier one first waits for a line that
 * proves it.
 */
#include "content/catalogue/Components.h"
#include "content/world/Layout.h"
#include "engine/device/Screen.h"
#include "engine/storage/Json.h"
#include "engine/ui/Rectangle.h"
#include "game/goods/BoxCreator.h"
#include "tests/support/ClubTest.h"
#include "tests/support/Process.h"
#include "tests/support/Text.h"

#include <regex>
#include <thread>

using namespace engine;
using support::Process;

namespace {

// Logged on a save. SavedBoxPosition looks for a new one to learn that its key press has arrived.
constexpr std::string_view SAVE_LINE = "Сохраняем данные...";

/// The real program takes its own time. The limit only keeps a failure from hanging.
bool Eventually(const std::function<bool()>& condition) {
    // A steady clock, so a change of the system time neither shortens nor stretches the limit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

/// Runs the real executable on a virtual display. The headless club prepares its data folder and knows where its
/// buttons are.
class Executable : public support::ClubTest {
protected:
    // The settings are made in the test's own environment for its child processes to inherit.
    // Without a display variable a program finds no screen until OpenDisplay sets one, which the
    // refusal test depends on.
    Executable() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }

    // The counter gives each process a path of its own, 1, 2 and so on, since several can run at
    // once.
    Process Start(const std::vector<std::string>& command) {
        return {command, scratch.Path() / std::to_string(++_started)};
    }

    void OpenDisplay() {
        // With `-displayfd 1` Xvfb picks a free display number itself and writes it to its
        // standard output, so parallel runs do not compete for a fixed one.
        _display.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset"},
                         scratch.Path() / "display");
        std::string number;
        ASSERT_TRUE(Eventually([&] {
            std::smatch match;
            const std::string output = _display->Output();
            // The newline after the digits is required, so a number that is only half written is
            // not taken. The output "99\n" gives "99", and DISPLAY becomes ":99".
            number = std::regex_search(output, match, std::regex("(^|\n)([0-9]+)\n")) ? match.str(2) : "";
            return !number.empty();
        }));
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }

    void Do(std::string_view input) {
        ASSERT_EQ(Start({"sh", "-c", fmt::format("xdotool {}", input)}).Wait(), 0) << input;
    }

    // The engine counts y from the bottom and X from the top: on a screen 720 high, y 504 becomes
    // 216.
    void MoveMouse(Vec2 point) { Do(fmt::format("mousemove {:.0f} {:.0f}", point.x, Screen::Size().y - point.y)); }

    // The button is looked up in the headless club, not in the running program, so both must lay
    // out their controls alike.
    void Click(std::string_view control) {
        MoveMouse(Scene().FindObject(control)->Get<Rectangle>().ScreenBounds().Centre());
        Do("click 1");
    }

    /// Presses the save key, and reads where the one box is.
    Vec3 SavedBoxPosition(const Process& game) {
        // With no save so far this is npos, and the first save line already differs from it.
        const std::size_t before = game.Output().rfind(SAVE_LINE);
        Do("key F10");
        EXPECT_TRUE(Eventually([&] { return game.Output().rfind(SAVE_LINE) != before; }));
        const Json position = Json::parse(folder.Read("BoxPcComponent.json"))["boxStates"][0]["BoxPosition"];
        return {position["x"].get<float>(), position["y"].get<float>(), position["z"].get<float>()};
    }

    support::TemporaryFolder scratch;

private:
    std::optional<Process> _display;
    int _started = 0;
};

} // namespace

// The headless club saves a single box two metres ahead of the player's start, and the program
// then loads that folder.
TEST_F(Executable, IsPlayedWithARealMouseAndKeyboardAndSavesWhenTerminated) {
    const content::layout::Pose start = content::layout::PLAYER_START;
    Launch();
    The<game::BoxCreator>().CreateBoxPCComponent(&content::ComponentOf(game::ComponentType::Mouse, 1),
                                                 start.ToWorld(FORWARD * 2.0f), NO_ROTATION);
    Save();

    OpenDisplay();
    Process game = Start({LAN_LOUNGE, "--data-dir", folder.Path()});
    ASSERT_TRUE(Eventually([&] { return game.Output().find("Analytics is ready") != std::string::npos; }))
        << game.Output();

    // How far a drag turns the view depends on the frame times, so the view is swept down and up until it finds the
    // box.
    const Vec2 lookZone = Screen::Size() * Vec2(0.6f, 0.7f);
    int drags = 0;
    ASSERT_TRUE(Eventually([&] {
        MoveMouse(lookZone);
        Do("mousedown 1");
        // The position is not needed here. Waiting for the save makes sure that the program has
        // handled the press before the mouse moves, and below, the move before the release.
        SavedBoxPosition(game);
        // Drags 0 to 24 go down by 18 pixels each, 25 to 49 go up, and from 50 on down again.
        MoveMouse(lookZone + Vec2(0, drags++ / 25 % 2 == 0 ? -18 : 18));
        SavedBoxPosition(game);
        Do("mouseup 1");
        // A click too many would throw the box away again.
        const bool pickedUp = game.Output().find("pick_up_pc_component_box") != std::string::npos;
        if (!pickedUp) {
            Click("Interact");
        }
        return pickedUp;
    })) << "dragging looks down at the box, and the button picks it up\n"
        << game.Output();

    Do("keydown w");
    // The box was put 2.0 along the start's forward direction, so beyond 2.5 it has been carried.
    EXPECT_TRUE(Eventually([&] { return glm::dot(SavedBoxPosition(game) - start.position, start.Forward()) > 2.5f; }));
    // However long the key is held and the platform repeats it, it sets the speed once.
    Do("keyup w keydown 3 sleep 1 keyup 3");
    // One more save, so that the output read next covers the keys sent before it.
    SavedBoxPosition(game);
    const std::string output = game.Output();
    EXPECT_EQ(support::Occurrences(output, "времени: 3"), 1) << output;

    Process second = Start({LAN_LOUNGE, "--data-dir", folder.Path()});
    EXPECT_EQ(second.Wait(), 1) << "the data folder is taken";

    // Removed first, so that finding it again proves that the termination wrote it.
    std::filesystem::remove(folder.Path() / "BoxPcComponent.json");
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_TRUE(folder.Has("BoxPcComponent.json"));
    EXPECT_EQ(game.Output().find("error:"), std::string::npos) << game.Output();
}

// Each refusal must exit with 1 and print a single line. The pattern has to match the whole output
// and its dot does not match a newline, so a second line would fail.
TEST_F(Executable, RefusesWhatItCannotDoInOneLine) {
    folder.Write("file", "");
    const std::vector<std::string> refused[] = {
        {LAN_LOUNGE, "--no-such-option"},
        {LAN_LOUNGE, "--size", "big"},
        {LAN_LOUNGE, "--data-dir", folder.Path() / "file" / "below"},
        {LAN_LOUNGE, "--data-dir", folder.Path()}, // with no display
    };
    for (const auto& command : refused) {
        Process game = Start(command);
        EXPECT_EQ(game.Wait(), 1) << command.back();
        EXPECT_TRUE(std::regex_match(game.Output(), std::regex("lan-lounge: .+\n"))) << game.Output();
    }
    EXPECT_EQ(Start({LAN_LOUNGE, "--help"}).Wait(), 0);
    EXPECT_EQ(Start({LAN_LOUNGE, "--version"}).Wait(), 0);
}

// The installation is moved after it was made and started from the root folder, so neither the
// install prefix nor the working directory can help it find its files.
TEST_F(Executable, RunsFromWhereverItIsInstalled) {
    const std::filesystem::path prefix = scratch.Path() / "prefix";
    ASSERT_EQ(Start({"cmake", "--install", BUILD_FOLDER, "--prefix", prefix}).Wait(), 0);
    std::filesystem::rename(prefix, scratch.Path() / "moved");

    OpenDisplay();
    Process game = Start({"env", "--chdir=/", scratch.Path() / "moved/bin/lan-lounge", "--data-dir", folder.Path()});
    ASSERT_TRUE(Eventually([&] { return game.Output().find("Analytics is ready") != std::string::npos; }))
        << game.Output();
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_FALSE(std::regex_search(game.Output(), std::regex("error:|warning:"))) << game.Output();
}
