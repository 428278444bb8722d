#include "tests/whole/WholeGameTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using support::WholeGameTest;

/// What the instructor asks for at one moment of the shop, with one buy button left free.
struct Purchase {
    const char* tab; ///< pressed first; none for the tab that the shop opens on
    const char* bought;
};

/// What a player may do to the lists over the free button: a mouse's wheel, a touchpad's swipe and a finger's drag.
/// `{x}` and `{y}` are that button's middle, and the finger goes up past `{midway}` to `{above}`.
const std::vector<std::vector<std::string>> GESTURES{
    {"wheel {x} {y} 2"},
    {"wheel {x} {y} 0.4", "wheel {x} {y} 0.4", "wheel {x} {y} 0.4", "wheel {x} {y} 0.4", "wheel {x} {y} 0.4"},
    {"touch down 1 {x} {y}", "touch move 1 {x} {midway}", "touch move 1 {x} {above}", "touch up 1 {x} {above}"},
};

class ShopLessons : public WholeGameTest {
protected:
    /// Comes into the shop that way, scrolls at each purchase and then taps where the free button was, and leaves.
    /// After every gesture the only buy button that a tap reaches must be the one asked for, and after every tap its
    /// box must be the only new one.
    void Shop(std::vector<std::string> comingIn, const std::vector<Purchase>& purchases) {
        std::vector<std::string> script = std::move(comingIn);
        script.insert(script.end(), {"walk Admin computer", "aim Admin computer", "tap Interact", "wait 1.5"});
        // Where in the script each check is, and what it expects.
        std::vector<std::pair<std::size_t, std::string>> freeButtons, boxes;
        std::vector<std::string> bought;
        for (const Purchase& purchase : purchases) {
            if (*purchase.tab) {
                script.insert(script.end(), {fmt::format("tap {}", purchase.tab), "wait 0.6"});
            }
            for (const std::vector<std::string>& gesture : GESTURES) {
                for (const std::string& command : gesture) {
                    script.push_back(fmt::format(fmt::runtime(command), fmt::arg("x", hole.first),
                                                 fmt::arg("y", hole.second), fmt::arg("midway", hole.second + 150),
                                                 fmt::arg("above", hole.second + 300)));
                }
                script.insert(script.end(), {"wait 0.5", "state"});
                freeButtons.emplace_back(script.size() - 1, fmt::format("Buy {}", purchase.bought));
            }
            script.insert(script.end(),
                          {fmt::format("touch down 1 {} {}", hole.first, hole.second),
                           fmt::format("touch up 1 {} {}", hole.first, hole.second), "wait 0.6", "state"});
            bought.push_back(purchase.bought);
            boxes.emplace_back(script.size() - 1, fmt::format("{}", fmt::join(bought, ", ")));
        }
        script.insert(script.end(), {"tap Close shop", "wait 1"});

        const std::vector<Report> answers = Script(script);
        for (std::size_t line = 0; line < script.size(); ++line) {
            EXPECT_EQ(answers.at(line)["ok"], true) << script[line] << ": " << answers[line];
        }
        for (const auto& [line, button] : freeButtons) {
            std::vector<std::string> buys;
            for (const Report& reachable : answers[line]["buttons"]) {
                if (reachable["name"].get<std::string>().starts_with("Buy ")) {
                    buys.push_back(reachable["name"].get<std::string>());
                }
            }
            EXPECT_EQ(buys, std::vector{button}) << "after " << script[line - 2];
        }
        for (const auto& [line, contents] : boxes) {
            std::vector<std::string> found;
            for (const Report& box : answers[line]["boxes"]) {
                found.push_back(box["content"].get<std::string>());
            }
            EXPECT_EQ(fmt::format("{}", fmt::join(found, ", ")), contents);
        }
    }

    std::pair<float, float> hole{0, 0};
};

TEST_F(ShopLessons, SellNothingButWhatTheInstructorAsksForHoweverTheListsAreScrolledAndTheTutorialEnds) {
    // The first lesson, and a look into the shop, whose one free buy button is under the hole in the cover.
    const std::vector<Report> first =
        Script({"wait 1", "walk Monitor box", "aim Monitor box", "tap Interact", "wait 0.6", "tap Open", "walk Table 1",
                "aim Table 1", "hold Interact 0.2", "wait 1", "walk Admin computer", "aim Admin computer",
                "tap Interact", "wait 1.5", "state"});
    const Report& buttons = first.at(first.size() - 2)["buttons"];
    const auto buy = std::ranges::find_if(
        buttons, [](const Report& button) { return button["name"].get<std::string>().starts_with("Buy "); });
    ASSERT_NE(buy, buttons.end()) << buttons;
    const Report& rect = (*buy)["rect"];
    hole = {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};

    Shop({}, {{"", "Beigebox"},
              {"Monitor tab", "Squint"},
              {"Keyboard tab", "Clacko"},
              {"Mouse tab", "Rollie"},
              {"Chair tab", "Creaky"}});
    // At the pace of an undisturbed run that second is in the drink lesson before the purchase. The next start waits
    // for the order again, which comes some 18 s in.
    Play("tutorial --stop-at 62");
    Shop({"wait 20"}, {{"Products tab", "Cola"}});
    EXPECT_EQ(Play("tutorial")["completed"], true);
}

} // namespace
