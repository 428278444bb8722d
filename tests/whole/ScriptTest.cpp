/*
 * Feeds command scripts to the running game and checks the answer to each command. Answers come
 * back in the order of the commands, counted from 0, with the closing report after the last one,
 * so the indices below are positions in the script. Inserting a command means shifting every later
 * index.
 */
#include "tests/whole/WholeGameTest.h"

#include <cmath>

namespace {

class Scripts : public support::WholeGameTest {};

TEST_F(Scripts, PlayTheFirstLesson) {
    const std::vector<Report> answers =
        Script({"wait 1", "walk Monitor box", "aim Monitor box", "state", "tap Interact", "wait 0.6", "tap Open",
                "state", "walk Table 1", "aim Table 1", "hold Interact 0.2", "wait 1", "state"});
    // This covers the 13 answers and the report behind them.
    for (const Report& answer : answers) {
        EXPECT_EQ(answer["ok"], true) << answer;
    }
    EXPECT_EQ(answers[3]["target"], "Monitor box");
    // No arrow while the instructor welcomes the player; then one, but not over the box in hand.
    EXPECT_EQ(answers[3].at("marker"), nullptr);
    EXPECT_EQ(answers[7]["hand"], "Monitor box");
    const Report &marker = answers[7].at("marker"), &box = answers[7]["boxes"][0]["position"];
    ASSERT_EQ(marker.size(), 3U);
    // The distance uses coordinates 0 and 2 and leaves out 1, so a marker directly above or below
    // the box counts as being over it and fails.
    EXPECT_GT(
        std::hypot(marker[0].get<double>() - box[0].get<double>(), marker[2].get<double>() - box[2].get<double>()), 1);
    EXPECT_EQ(answers[12]["tables"][0]["working"], true);
    EXPECT_EQ(answers[12]["tutorial_step"], "OnlineShopPcComponentStep");
}

TEST_F(Scripts, TouchesAndKeysMoveThePlayerButNotInAPause) {
    const std::vector<Report> answers =
        Script({"state", "key w", "touch down 1 900 400", "touch move 1 1000 400", "touch up 1 1000 400", "wait 1",
                "state", "pause", "key w", "wait 1", "state", "resume", "key 5", "wait 1", "state"});
    // The four states lie before the input, after it, inside the pause and after resuming.
    // Comparing the second with the third shows that the key pressed during the pause moved
    // nothing.
    const Report &start = answers[0], &moved = answers[6], &paused = answers[10], &resumed = answers[14];
    EXPECT_NE(moved["player"]["position"], start["player"]["position"]);
    EXPECT_GT(moved["player"]["yaw"], start["player"]["yaw"]);
    EXPECT_EQ(paused["player"], moved["player"]);
    EXPECT_EQ(paused["time"], moved["time"]);
    // One second is waited after key 5, yet the game's clock must advance by about five.
    EXPECT_NEAR(resumed["time"].get<double>() - paused["time"].get<double>(), 5, 0.1);
}

TEST_F(Scripts, TheWheelScrollsTheListUnderItAndBackAgain) {
    folder.Write("preferences.json", R"({"Tutorial":1})");
    const std::vector<Report> answers =
        Script({"walk Admin computer", "aim Admin computer", "tap Interact", "wait 1", "state", "wheel 700 400 2",
                "wait 0.5", "state", "wheel 700 400 -2", "wait 0.5", "state"});
    // Gives the first button in the reported order whose name starts with "Buy ", or an empty
    // string when there is none, which then fails the comparison.
    const auto topOffer = [](const Report& state) {
        for (const Report& button : state["buttons"]) {
            if (button["name"].get<std::string>().starts_with("Buy ")) {
                return button["name"].get<std::string>();
            }
        }
        return std::string();
    };
    EXPECT_EQ(topOffer(answers[4]), "Buy Beigebox");
    // Towards the player brings up what is below.
    EXPECT_EQ(topOffer(answers[7]), "Buy Workmule");
    // Compares the whole button list, not just the top offer, so the opposite turn must bring
    // everything back exactly.
    EXPECT_EQ(answers[10]["buttons"], answers[4]["buttons"]);
}

TEST_F(Scripts, ABadCommandIsAnsweredAndTheScriptGoesOn) {
    const std::vector<std::string> commands{"",
                                            "dance",
                                            "\xff\xfe",
                                            "wait",
                                            "wait -1",
                                            "wait nan",
                                            "wait 1e30",
                                            "touch sideways 1 2 3",
                                            "touch down 1 2",
                                            "key Escape hatch",
                                            "walk Moon",
                                            "aim Table 8",
                                            "tap Sell",
                                            "hold Interact",
                                            "hold Nothing 1",
                                            "wheel 1 2",
                                            "wheel 1 2 up",
                                            "shot /dev/null/a.png"};
    const std::vector<Report> answers = Script(commands);
    // There are 18 commands and so 19 answers. Even the empty line must be answered, or the
    // indices after it would slip. Script throws on a bad closing report, so reaching this point
    // also shows that refused commands do not fail the run.
    ASSERT_EQ(answers.size(), commands.size() + 1);
    for (std::size_t index = 0; index < commands.size(); ++index) {
        EXPECT_EQ(answers[index]["ok"], false) << commands[index];
        EXPECT_TRUE(answers[index].contains("why")) << commands[index];
    }
}

} // namespace
