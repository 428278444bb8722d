#include "tests/whole/WholeGameTest.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

namespace {

class Goods : public support::WholeGameTest {
protected:
    /// Adds commands, parted by commas, to the script.
    void Do(std::string_view commands) {
        std::istringstream list{std::string(commands)};
        for (std::string command; std::getline(list >> std::ws, command, ',');) {
            _script.push_back(command);
        }
    }
    void Target(std::string_view object) { Do(fmt::format("walk {0}, aim {0}", object)); }
    void Use(std::string_view object) {
        Target(object);
        Do("tap Interact, wait 0.7");
    }
    /// Keeps the state of the game at this point under that name.
    void Note(const std::string& name) {
        _notes[name] = _script.size();
        Do("state");
    }

    /// Plays the script, and gives the states that were noted.
    std::map<std::string, Report> Run() {
        const std::vector<Report> answers = Script(_script);
        for (std::size_t line = 0; line < _script.size(); ++line) {
            EXPECT_EQ(answers.at(line)["ok"], true) << line << ", " << _script[line] << ": " << answers[line];
        }
        std::map<std::string, Report> states;
        for (const auto& [name, line] : _notes) {
            states[name] = answers[line];
        }
        return states;
    }

private:
    std::vector<std::string> _script;
    std::map<std::string, std::size_t> _notes;
};

TEST_F(Goods, AreBoughtBuiltSoldThrownAndShelvedAndOutlastARestartInAnotherLanguage) {
    folder.Write("preferences.json", R"({"Tutorial":1,"Money":100.0})");
    Use("Admin computer");
    Do("tap Buy Beigebox, tap Monitor tab, tap Buy Squint, tap Buy Squint, tap Keyboard tab, tap Buy Clacko");
    Do("tap Mouse tab, tap Buy Rollie, tap Chair tab, tap Buy Creaky, tap Products tab, tap Buy Cola");
    Do("tap Close shop, wait 0.7");
    Note("bought");

    // The first table lacks only its monitor, which is the second box. A name without a number is the oldest box.
    for (const int table : {1, 2, 2, 2, 2, 2}) {
        Use(table == 1 ? "Component box #2" : "Component box");
        Do("tap Open");
        Use(fmt::format("Table {}", table));
    }
    Note("built");

    Target("Table 2 Clacko");
    Do("tap Sell, tap Confirm sale, wait 0.5");
    Target("Table 2 Creaky");
    Do("hold Interact 1.2, wait 0.6, tap Sell, tap Confirm sale, wait 0.5");
    Target("Table 2 Rollie");
    Do("tap Take, wait 0.6");
    Note("dismantled");

    // Thrown from right in front of a rack, looking over its top shelf, and picked up again.
    const std::string_view throwIt = "touch down 1 900 300, touch move 1 900 700, wait 0.3, touch up 1 900 700, "
                                     "wait 0.3, tap Interact, wait 3";
    Target("Shelf 6");
    Do("key w, key w, key w");
    Do(throwIt);
    Use("Component box");
    Note("picked up");
    Do(throwIt);

    Use("Product box");
    Do("tap Open");
    Target("Shelf 8");
    Do("hold Interact 2, wait 0.6");
    Note("shelved");
    // Back at the shelf before the box has vanished in the cart, and never looking away from it again.
    Target("Trash cart");
    Do("tap Interact");
    Target("Shelf 8");
    Note("trashing");
    Do("wait 3, hold Interact 0.3, wait 0.6");
    Note("tray");
    Do("tap Interact, wait 0.6");
    Note("put back");
    Do("tap Interact, wait 0.6");
    Note("tray again");
    Do("tap Interact");

    std::map<std::string, Report> at = Run();
    EXPECT_EQ(at["bought"]["boxes"].size(), 7U);
    EXPECT_EQ(at["bought"]["money"], 100 - 18 - 2 * 12 - 6 - 4 - 12 - 8);
    EXPECT_EQ(at["built"]["tables"].size(), 3U);
    EXPECT_EQ(at["built"]["tables"][1]["rate"], 8);
    EXPECT_EQ(at["dismantled"]["money"], at["bought"]["money"].get<double>() + 6 + 12);
    EXPECT_EQ(at["dismantled"]["tables"][1]["working"], false);
    EXPECT_EQ(at["picked up"]["hand"], "Component box");
    EXPECT_EQ(at["shelved"]["shelves"][7]["count"], 8);
    EXPECT_EQ(at["trashing"]["hand"], "Product box");
    EXPECT_EQ(at["tray"]["hand"], "Tray");
    EXPECT_EQ(at["put back"]["hand"], nullptr);
    EXPECT_EQ(at["tray again"]["hand"], "Tray");

    // The game was closed with the last can still in the air.
    const Report restarted = Script({"wait 1", "state"}, "ru_RU").at(1);
    for (const char* kept : {"money", "tables", "shelves", "boxes"}) {
        EXPECT_EQ(restarted[kept], at["put back"][kept]) << kept;
    }
}

} // namespace
