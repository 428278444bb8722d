/*
 * Runs the tutorial, business and monkey modes of the playtest executable and checks the JSON
 * report that ends each launch. Launches within one test share a data folder, so each finds what
 * the one before it saved; the tests of interruptions and lost preferences are built on that
 * order. A launch that does not end well throws from Play, so a bare Play call is a check too.
 */
#include "tests/whole/WholeGameTest.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <stdexcept>

namespace {

using support::BY_NAME;
using support::WholeGameTest;

struct Device {
    const char* name; ///< its locale
    const char* size;
};

class Tutorial : public WholeGameTest, public testing::WithParamInterface<Device> {};

TEST_P(Tutorial, CompletesAndDoesNotComeBack) {
    EXPECT_EQ(Play(fmt::format("tutorial --size {}", GetParam().size), GetParam().name)["completed"], true);

    const Report state = NextStart();
    EXPECT_EQ(state["tutorial_step"], nullptr);
    // Unlike the brackets, at throws on a missing key, so this passes only when the marker is
    // reported and is null.
    EXPECT_EQ(state.at("marker"), nullptr);
    EXPECT_EQ(state["boxes"], Report::array());
    EXPECT_EQ(state["tables"][1]["working"], true);
    EXPECT_EQ(state["customers"].size(), 1U);
}

constexpr Device DEVICES[] = {{"en_US", "1280x720"}, {"ru_RU", "1024x768"}, {"tr_TR", "2520x1080"},
                              {"pt_PT", "1280x720"}, {"de_DE", "1024x768"}, {"es_ES", "2520x1080"}};

INSTANTIATE_TEST_SUITE_P(Devices, Tutorial, testing::ValuesIn(DEVICES), BY_NAME);

/// Launches that end early, one after the other. The names hold for the pace of an undisturbed run; the outcome must
/// be the same at any second.
struct Interruptions {
    const char* name;
    std::vector<std::string> ends;
};

class InterruptedTutorial : public WholeGameTest, public testing::WithParamInterface<Interruptions> {};

TEST_P(InterruptedTutorial, CompletesFromTheNextStartWithNothingToSpare) {
    for (const std::string& end : GetParam().ends) {
        // An assertion that stops the test, since a tutorial that has already completed leaves
        // nothing for the later launches to interrupt. For the row with --stop-at 33 and --kill-at
        // 8, two cut-off launches on the same folder come before the full one.
        ASSERT_EQ(Play("tutorial " + end)["completed"], false) << end;
    }
    EXPECT_EQ(Play("tutorial")["completed"], true);
    EXPECT_EQ(NextStart()["boxes"], Report::array());
}

const Interruptions MOMENTS[] = {
    {"StoppedBeforeItStarts", {"--stop-at 0"}},
    {"StoppedWithTheMonitorInHand", {"--stop-at 6"}},
    {"KilledInTheShop", {"--kill-at 15"}},
    {"StoppedWithEverythingBought", {"--stop-at 21"}},
    {"KilledHalfwayThroughTheBuild", {"--stop-at 33", "--kill-at 8"}},
    {"StoppedAtTheTerminal", {"--stop-at 69"}},
    {"KilledWithTheDrinksBought", {"--kill-at 99"}},
    {"StoppedWhileShelving", {"--stop-at 103.5"}},
    {"StoppedAfterServing", {"--stop-at 117"}},
    {"CutOffAgainAndAgain",
     {"--kill-at 10", "--kill-at 8", "--stop-at 12", "--stop-at 14", "--kill-at 25", "--stop-at 40"}},
};

INSTANTIATE_TEST_SUITE_P(Moments, InterruptedTutorial, testing::ValuesIn(MOMENTS), BY_NAME);

class LostPreferences : public WholeGameTest {};

TEST_F(LostPreferences, TheTutorialRunsAgainAndLeavesTheClubsBoxesAlone) {
    Play("tutorial");
    Script({"walk Admin computer", "aim Admin computer", "tap Interact", "wait 1", "tap Buy Beigebox"});
    // Only this file goes; the other saves stay, and with them the Beigebox just bought, which is
    // the one box expected at the end.
    std::filesystem::remove(folder.Path() / "preferences.json");

    EXPECT_EQ(Play("tutorial")["completed"], true);
    EXPECT_EQ(NextStart()["boxes"].size(), 1U);
}

class Checks : public WholeGameTest {};

TEST_F(Checks, AnErrorInTheLogFailsTheRunHoweverEarlyItComes) {
    // A lone brace is not valid JSON. The same launch is then repeated on the same folder and must
    // report no errors, so the broken file may trip only the first.
    folder.Write("preferences.json", "{");
    EXPECT_THROW(Play("tutorial --stop-at 1"), std::runtime_error);
    EXPECT_EQ(Play("tutorial --stop-at 1")["errors"], 0);
}

TEST_F(Checks, AnErrorInTheClosingSaveFailsTheRunToo) {
    // The preferences cannot be written, and nothing writes them before the pause at the end.
    std::filesystem::create_directories(folder.Path() / "preferences.json.tmp");
    // The killed launch goes first to show that the blocked file causes no error by itself, which
    // ties the failure of the stopped launch to its closing save.
    EXPECT_EQ(Play("tutorial --kill-at 1")["errors"], 0);
    EXPECT_THROW(Play("tutorial --stop-at 1"), std::runtime_error);
}

class Business : public WholeGameTest {};

TEST_F(Business, GrowsToEightTablesInHalfAnHour) {
    Play("tutorial");
    const Report report = Play("business --minutes 30 --seed 7");
    for (const char* count : {"card", "cash", "delivered", "caught"}) {
        EXPECT_GT(report[count], 0) << count;
    }
    EXPECT_EQ(report["tables"], 8);
    EXPECT_LE(report["table_minutes"][2], 5);
}

TEST_F(Business, HoldsAtFiveTimesTheSpeed) {
    const Report report = Play("business --minutes 20 --speed 5");
    for (const char* count : {"card", "cash", "caught"}) {
        EXPECT_GT(report[count], 0) << count;
    }
}

class Monkey : public WholeGameTest, public testing::WithParamInterface<int> {};

TEST_P(Monkey, BreaksNeitherTheTutorialNorTheClub) {
    EXPECT_GT(Play(fmt::format("monkey --minutes 10 --seed {}", GetParam()))["actions"], 100);
}

// BY_NAME would not compile here, because an int parameter has no name member; the seed itself
// becomes the suffix.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3), testing::PrintToStringParamName());

class Replay : public WholeGameTest {
protected:
    /// The report and the save files of a monkey's first launch.
    std::map<std::string, std::string> Outcome(int seed) {
        // Each call starts from nothing, or the second launch would continue the first one's
        // saves. The launch has to create the folder again, as the iterator below throws when it
        // is missing.
        std::filesystem::remove_all(folder.Path());
        std::map<std::string, std::string> outcome{
            {"report", Play(fmt::format("monkey --minutes 3 --seed {}", seed)).dump()}};
        for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder.Path())) {
            if (file.extension() == ".json") {
                outcome[file.filename()] = folder.Read(file.filename());
            }
        }
        return outcome;
    }
};

TEST_F(Replay, TheSameSeedGivesTheSameGame) {
    const auto first = Outcome(11);
    EXPECT_EQ(Outcome(11), first);
    // Without this a game that ignored its seed, or an outcome that left out what differs, would
    // still pass.
    EXPECT_NE(Outcome(12), first);
}

} // namespace
