/*
 * Checks that a milestone is logged once per installation, and what happens when the analytics
 * service fails. The first test reads the events back from the file they are written to; the
 * second puts a service in place that throws on every event.
 */
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/AnalyticsInit.h"
#include "tests/support/EngineTest.h"

#include <stdexcept>

using namespace engine;
using game::AnalyticsEventLogger;

namespace {

struct BrokenAnalytics : Analytics {
    // Answers at once, within the call.
    void CheckDependencies(std::function<void(DependencyStatus)> done) override { done(DependencyStatus::Missing); }
    void SetCollectionEnabled(bool enabled) override { collects = enabled; }
    void LogEvent(std::string_view, std::span<const AnalyticsParameter>) override {
        // Counted before the throw, so failed attempts show up too.
        ++attempts;
        throw std::runtime_error("offline");
    }

    bool collects = false;
    int attempts = 0;
};

using Milestones = support::EngineTest;

TEST_F(Milestones, EachIsSentOnceForTheLifeOfTheInstallation) {
    AnalyticsEventLogger::LogOnce("first");
    AnalyticsEventLogger::LogOnce("first");
    // The record of sent events has to outlive the running game, or "first" would appear twice in
    // the file.
    Relaunch();
    AnalyticsEventLogger::LogOnce("first");
    AnalyticsEventLogger::LogOnce("second");
    EXPECT_EQ(folder.Read("analytics.jsonl"), "{\"event\":\"first\"}\n{\"event\":\"second\"}\n");
}

TEST_F(Milestones, ABrokenServiceIsLoggedAndOnlyAnEventWithParametersIsTriedAgain) {
    BrokenAnalytics service;
    Load([](engine::Scene& scene) { scene.AddObject("Analytics").Add<game::AnalyticsInit>(); });
    Step();
    // Collection is switched on even though the dependency check reported Missing; that result is
    // only logged.
    EXPECT_TRUE(service.collects);
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_TRUE(log.errors.front().ends_with("Missing"));

    AnalyticsEventLogger::LogOnce("plain");
    AnalyticsEventLogger::LogOnce("plain");
    // The failure is swallowed and the event still counts as sent, so the second call does not
    // reach the service.
    EXPECT_EQ(service.attempts, 1);
    EXPECT_EQ(log.Count("'plain'"), 1);

    const AnalyticsParameter table[] = {{"table", 2}};
    // With parameters the exception reaches the caller and the event is not marked, so a later
    // call can try again.
    EXPECT_THROW(AnalyticsEventLogger::LogOnce("detailed", table), std::runtime_error);
    EXPECT_FALSE(AnalyticsEventLogger::HasEventBeenLogged("detailed"));
}

} // namespace
