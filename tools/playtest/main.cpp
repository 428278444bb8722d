/*
 * Runs one named play scenario against a data folder and prints the result as a report on standard
 * output, with an exit status to match. The command line is built from a table of scenarios, so
 * the chosen subcommand's name leads back to the function to play. That function drives a session
 * and fills its own report, which is merged with a verdict and totals. Failures inside the play
 * become part of the report; other exceptions replace it with a bare reason.
 */
#include "engine/device/Platform.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataFolderLock.h"
#include "playtest/Failure.h"
#include "playtest/SavedClub.h"
#include "playtest/Scenarios.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <unistd.h>

#include <algorithm>

namespace playtest {
namespace {

struct Scenario {
    const char* name;
    const char* description;
    void (*play)(Session&, Report&);
    /// It plays a club that it writes into the data folder first.
    bool needsThrivingClub = false;
    /// It fails on what the inspector catches, and on an error in the pause at its end.
    bool isInspected = false;
};

// The last two flags default to false, so for tour, bench and script logged errors are counted in
// the report but do not fail the run.
constexpr Scenario SCENARIOS[] = {
    {"tutorial", "follow the tutorial to its end", PlayTutorial, false, true},
    {"business", "run the club sensibly", PlayBusiness, false, true},
    {"monkey", "run the club with random mischief in between", PlayMonkey, false, true},
    {"tour", "take a picture of each place and each screen", PlayTour, true},
    {"bench", "measure a full club", PlayBench, true},
    {"script", "carry out the commands on standard input", PlayScript},
};

void Describe(CLI::App& command, Options& options) {
    for (const Scenario& scenario : SCENARIOS) {
        // Fallthrough lets the shared options follow the subcommand, as in "bench --seed 5".
        command.add_subcommand(scenario.name, scenario.description)->fallthrough();
    }
    // Lookups by name throw when nothing matches, so a scenario renamed in the table must be
    // renamed here too.
    command.get_subcommand("script")->footer(SCRIPT_COMMANDS);
    command.require_subcommand(1);
    command.add_option("--data-dir", options.dataFolder, "the data folder; a fresh temporary one without");
    command.add_option("--seed", options.seed, "the seed of everything random");
    command.add_option("--shots", options.shots, "the folder for pictures");
    // The delimiter splits 1280x720 into 1280 and 720, and the range check applies to each number.
    command
        .add_option_function<std::pair<int, int>>(
            "--size",
            [&](std::pair<int, int> size) {
                options.size = {size.first, size.second};
            },
            "the screen, as WxH")
        ->delimiter('x')
        ->check(CLI::Range(200, 8192));
    for (const char* name : {"tutorial", "monkey"}) {
        command.get_subcommand(name)->add_option("--stop-at", options.stopAt, "pause and end at this game second");
        command.get_subcommand(name)->add_option("--kill-at", options.killAt, "end there with no pause");
    }
    command.get_subcommand("business")->add_option("--speed", options.speed, "the time scale")->check(CLI::Range(1, 5));
    for (const char* name : {"business", "monkey"}) {
        command.get_subcommand(name)->add_option("--minutes", options.minutes, "game minutes")->required();
    }
    command.get_subcommand("tour")->needs(command.get_option("--shots"));
}

Report Play(const Scenario& scenario, const Options& options) {
    // Declared first, so it is taken before anything is written to the folder and outlives the
    // session.
    const engine::DataFolderLock lock(options.dataFolder);
    // A folder that has been played in is shown as it is.
    if (scenario.needsThrivingClub && !std::filesystem::exists(options.dataFolder / "preferences.json")) {
        SaveThrivingClub(options.dataFolder);
    }
    Session session(options);
    Report report{{"ok", true}};
    Report own = Report::object();
    bool saves = true;
    try {
        scenario.play(session, own);
    } catch (const Interruption& interruption) {
        // An interruption is not a failure: the verdict stays ok, and only the closing pause may
        // be skipped.
        saves = interruption.saves;
    } catch (const Failure& failure) {
        report.update({{"ok", false}, {"why", failure.what()}});
        session.Shot("failure");
    }
    if (saves) {
        session.SetPaused(true);
    }
    // The pause at the end saves the club, and what goes wrong there counts as much as anything before it.
    if (scenario.isInspected && report["ok"] == true && session.Errors() > 0) {
        report.update({{"ok", false}, {"why", "an error was logged"}});
    }
    report.update({{"seconds", Rounded(engine::Time::Now())},
                   {"errors", session.Errors()},
                   {"money", Rounded(session.GetClub().money.Money())}});
    // Merged last, so a key the scenario sets itself replaces the one of the same name above.
    report.update(own);
    return report;
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App command("Plays LAN Lounge through touch and key events, as fast as the machine goes.", "playtest");
    Describe(command, options);
    // Returns from here on help or a bad argument, before any folder is touched.
    CLI11_PARSE(command, argc, argv);

    // Remembered now because the path is filled in below, and a folder given by the caller must
    // not be deleted.
    const bool isTemporary = options.dataFolder.empty();
    if (isTemporary) {
        options.dataFolder = std::filesystem::temp_directory_path() / fmt::format("lan-lounge-playtest-{}", getpid());
        // Process ids are reused, so a killed run may have left a folder of this name.
        std::filesystem::remove_all(options.dataFolder);
    }
    Report report;
    try {
        // The search always finds an entry, since the subcommands come from the same table and
        // exactly one is required. The name is a std::string, so text is compared, not pointers.
        report = Play(*std::ranges::find(SCENARIOS, command.get_subcommands().front()->get_name(), &Scenario::name),
                      options);
    } catch (const std::exception& problem) {
        report = {{"ok", false}, {"why", problem.what()}};
    }
    // Play has returned or unwound by now, so its session and lock are gone before the folder is.
    if (isTemporary) {
        std::filesystem::remove_all(options.dataFolder);
    }
    std::cout << ToLine(report) << std::endl;
    return report["ok"] == true ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace playtest

int main(int argc, char** argv) {
    engine::ShareHeaps();
    try {
        return playtest::Run(argc, argv);
    } catch (const std::exception& problem) {
        // Reached by what is thrown outside the guarded play, such as a failed folder removal; no
        // report is printed then.
        std::cerr << "playtest: " << problem.what() << '\n';
        return EXIT_FAILURE;
    }
}
