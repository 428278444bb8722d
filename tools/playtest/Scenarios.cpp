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

namespace playtest {
namespace {

using engine::Time;

/// Game seconds in which a sound club takes another payment.
constexpr float TIME_TO_SERVE = 600;

/// A player at work under inspection, from the end of the tutorial on.
struct Shift {
    explicit Shift(Session& session)
        : hands(session), inspector(session, hands.GetPilot().GetSightlines()), owner(session, hands) {
        Pupil(session, hands).FollowTutorial();
        start = Time::Now();
    }

    float Minutes() const { return (Time::Now() - start) / 60; }
    int Payments() const { return inspector.Tally().card + inspector.Tally().cash; }

    Hands hands;
    Inspector inspector;
    Owner owner;
    float start = 0;
};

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
    Hands hands(session);
    const Inspector inspector(session, hands.GetPilot().GetSightlines());
    const Options& options = session.GetOptions();
    report["completed"] = game::TutorialManager::IsTutorialCompleted;
    session.OnFrame.Add(&inspector, [&] {
        report["completed"] = game::TutorialManager::IsTutorialCompleted;
        if (Time::Now() >= options.killAt.value_or(INFINITY) || Time::Now() >= options.stopAt.value_or(INFINITY)) {
            throw Interruption{.saves = Time::Now() < options.killAt.value_or(INFINITY)};
        }
    });
    Pupil(session, hands).FollowTutorial();
}

void PlayBusiness(Session& session, Report& report) {
    constexpr float MINUTES_BETWEEN_CENSUSES = 30;
    const Club& club = session.GetClub();
    Shift shift(session);
    report["table_minutes"] = Report::array();
    report["censuses"] = Report::array();
    do {
        shift.owner.Work();
        const Ledger::Tally& tally = shift.inspector.Tally();
        report.update({{"card", tally.card},
                       {"cash", tally.cash},
                       {"delivered", tally.delivered},
                       {"caught", tally.caught},
                       {"tables", WorkingTables(club)}});
        while (std::ssize(report["table_minutes"]) < WorkingTables(club)) {
            report["table_minutes"].push_back(Rounded(shift.Minutes()));
        }
        if (shift.Minutes() >= MINUTES_BETWEEN_CENSUSES * float(report["censuses"].size() + 1)) {
            report["censuses"].push_back(Census(club, shift.Minutes()));
        }
    } while (shift.Minutes() < session.GetOptions().minutes);
}

void PlayMonkey(Session& session, Report& report) {
    Shift shift(session);
    Monkey monkey(session, shift.hands);
    int actions = 0;
    while (shift.Minutes() < session.GetOptions().minutes) {
        if (monkey.FeelsLikeWorking()) {
            shift.owner.Work();
        } else {
            monkey.MakeMischief();
            report["actions"] = ++actions;
        }
    }

    session.Send(engine::TextEvent{'1'});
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
