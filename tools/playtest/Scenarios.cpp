/*
 * Runs a session in one of three ways: the tutorial alone, the owner's business, or play disturbed
 * by a monkey. Each builds a Shift, which brings the players and the inspector together and checks
 * the stop and kill times on every frame, ending the run by an exception. For that reason the
 * report is filled in during play and not at the end, so that an interrupted run still leaves its
 * latest figures.
 */
#include "playtest/Scenarios.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenPlayer.h"
#include "playtest/Failure.h"
#include "playtest/Inspector.h"
#include "playtest/Memory.h"
#include "playtest/Monkey.h"
#include "playtest/Owner.h"
#include "playtest/Pupil.h"

#include <algorithm>

namespace playtest {
namespace {

using engine::Time;

/// Game seconds in which a sound club takes another payment.
constexpr float TIME_TO_SERVE = 600;
/// Game seconds for which the monkey may keep the tutorial from ending.
constexpr float LONGEST_TRUANCY = 900;

/// A player under inspection, who stops at the second that the options name.
struct Shift {
    explicit Shift(Session& session)
        : hands(session), inspector(session, hands.GetPilot().GetSightlines()), pupil(session, hands),
          owner(session, hands) {
        session.OnFrame.Add(&inspector, [&options = session.GetOptions()] {
            // A time that is not set counts as infinite and never comes. If both are reached in
            // the same frame the kill wins, and nothing is to be saved.
            const bool isKilled = Time::Now() >= options.killAt.value_or(INFINITY);
            if (isKilled || Time::Now() >= options.stopAt.value_or(INFINITY)) {
                throw Interruption{.saves = !isKilled};
            }
        });
    }

    void FinishTutorial() {
        pupil.FollowTutorial();
        start = Time::Now();
    }
    /// Since the end of the tutorial.
    float Minutes() const { return (Time::Now() - start) / 60; }
    int Payments() const { return inspector.Tally().card + inspector.Tally().cash; }

    // Has to stay the first member: members are built in the order of their declaration, and the
    // other three are built from this one.
    Hands hands;
    Inspector inspector;
    Pupil pupil;
    Owner owner;
    float start = 0;
};

void SetSpeed(Session& session, int speed) {
    // Types the digit as a key, 2 becoming '2', so the speed must be a single digit.
    session.Send(engine::TextEvent{static_cast<char>('0' + speed)});
}

long WorkingTables(const Club& club) {
    return std::ranges::count_if(club.ShownTables(), [](const game::Table* table) { return table->PC().IsWorking(); });
}

/// What must level off however long the club runs.
Report Census(const Club& club, float minutes) {
    float rates = 0;
    for (const game::Table* table : club.ShownTables()) {
        rates += table->PC().TotalHourlyRate();
    }
    return {{"minute", std::lround(minutes)},
            {"money", Rounded(club.money.Money())},
            {"rates", Rounded(rates)},
            {"objects", club.scene.ObjectCount()},
            {"tweens", club.scene.GetSystem<engine::TweenPlayer>().Count()},
            {"bodies", club.scene.GetSystem<engine::Physics>().BodyCount()},
            {"peak_rss_mb", PeakMemoryMb()}};
}

} // namespace

void PlayTutorial(Session& session, Report& report) {
    const engine::Entity reporter;
    const auto note = [&] { report["completed"] = game::TutorialManager::IsTutorialCompleted; };
    // Makes the entry before the first frame, so that it exists even if the run ends at once.
    note();
    session.OnFrame.Add(&reporter, note);
    // The temporary lives until the end of the statement, which keeps its inspector and its time
    // check in place for the whole tutorial.
    Shift(session).FinishTutorial();
}

void PlayBusiness(Session& session, Report& report) {
    constexpr float MINUTES_BETWEEN_CENSUSES = 30;
    const Club& club = session.GetClub();
    Shift shift(session);
    SetSpeed(session, session.GetOptions().speed);
    shift.FinishTutorial();
    report["table_minutes"] = Report::array();
    report["censuses"] = Report::array();
    // Runs at least once, so the figures are there even when no minutes were asked for.
    do {
        shift.owner.Work();
        const Ledger::Tally& tally = shift.inspector.Tally();
        report.update({{"card", tally.card},
                       {"cash", tally.cash},
                       {"delivered", tally.delivered},
                       {"caught", tally.caught},
                       {"tables", WorkingTables(club)}});
        // Entry n is the minute at which n + 1 tables were first seen working. If the number goes
        // from 2 to 4 between two jobs, both new entries get the same minute; if it falls, nothing
        // is removed.
        while (std::ssize(report["table_minutes"]) < WorkingTables(club)) {
            report["table_minutes"].push_back(Rounded(shift.Minutes()));
        }
        // The number of censuses taken sets the next one: the first is due at minute 30, the
        // second at 60. At most one is taken after each job.
        if (shift.Minutes() >= MINUTES_BETWEEN_CENSUSES * float(report["censuses"].size() + 1)) {
            report["censuses"].push_back(Census(club, shift.Minutes()));
        }
    } while (shift.Minutes() < session.GetOptions().minutes);
}

void PlayMonkey(Session& session, Report& report) {
    Shift shift(session);
    Monkey monkey(session, shift.hands);
    int actions = 0;
    report["actions"] = actions;
    // The monkey may end the tutorial itself, but past this time the pupil finishes it
    // undisturbed.
    while (!game::TutorialManager::IsTutorialCompleted && Time::Now() < LONGEST_TRUANCY) {
        monkey.Act([&] { shift.pupil.Work(); });
        report["actions"] = ++actions;
    }
    // Mischief includes the speed keys, so the speed is set again before the pupil carries on
    // alone.
    SetSpeed(session, 1);
    shift.FinishTutorial();
    while (shift.Minutes() < session.GetOptions().minutes) {
        monkey.Act([&] { shift.owner.Work(); });
        report["actions"] = ++actions;
    }

    SetSpeed(session, 1);
    // The closing test: with the mischief over, the owner alone must bring in one more payment, by
    // card or in cash, within 600 game seconds.
    const int payments = shift.Payments();
    const float deadline = Time::Now() + TIME_TO_SERVE;
    while (shift.Payments() == payments) {
        if (Time::Now() > deadline) {
            throw Failure("the club can no longer serve a customer");
        }
        shift.owner.Work();
    }
}

} // namespace playtest
