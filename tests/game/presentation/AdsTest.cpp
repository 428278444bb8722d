/*
 * Checks when the game asks for an advertisement, counts down to it and shows it.
 * SilentAdvertising stands in for the service and merely counts the calls; the tests then answer
 * by calling the listener methods of AdsManager themselves. Each test begins with a restarted
 * scene, so that its manager starts up against this service.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/presentation/AdsManager.h"
#include "tests/support/ClubTest.h"

using namespace engine;
using game::AdsManager;

namespace {

const std::string PLACEMENT = "Interstitial_Android";

/// Only counts the requests; the test answers them.
struct SilentAdvertising : Advertising {
    bool IsInitialized() const override { return initialized; }
    bool IsSupported() const override { return supported; }
    // Never answers the listener, so the game goes on waiting until the test calls
    // OnInitializationComplete or OnInitializationFailed.
    void Initialize(const std::string&, bool, AdvertisingListener&) override { ++starts; }
    void Load(const std::string& placement, AdvertisingListener&) override { loads += placement == PLACEMENT; }
    void Show(const std::string& placement, AdvertisingListener&) override { shows += placement == PLACEMENT; }

    bool initialized = false;
    bool supported = true;
    int starts = 0;
    int loads = 0;
    int shows = 0;
};

class Advertisements : public support::ClubTest {
protected:
    void SetUp() override {
        Launch();
        // Created after the launch, so the manager of the first scene never met it. The restart
        // brings a new manager, which does.
        service.emplace();
        Restart();
    }

    AdsManager& Ads() { return The<AdsManager>(); }
    void Restart() {
        The<game::GameManager>().RestartScene();
        Step();
        Step();
    }
    void Play(int seconds) {
        // Ten frames of 0.1 seconds to each second, which keeps minutes of play cheap.
        for (int frame = 0; frame < seconds * 10; ++frame) {
            App().Step(0.1f);
        }
    }
    std::string Countdown() {
        // Yields an empty string while the countdown is hidden.
        const SceneObject& text = *Scene().FindObject("CountdownText");
        return text.IsActive() ? text.Get<Label>().Text() : "";
    }

    std::optional<SilentAdvertising> service;
};

TEST_F(Advertisements, ComeTwoMinutesAfterTheLastBehindACountdown) {
    Ads().OnInitializationComplete();
    for (int round = 1; round <= 2; ++round) {
        // Also proves that the completion for another placement in the round before asked for
        // nothing; only the one for PLACEMENT did, though the advertisement was skipped.
        EXPECT_EQ(service->loads, round);
        Ads().OnAdLoaded(PLACEMENT);
        Play(119);
        EXPECT_EQ(Countdown(), "");
        // 120.5 seconds have passed, so the countdown has just begun. The player can still act
        // during it.
        Wait(1.5f);
        EXPECT_EQ(Countdown(), "2");
        EXPECT_TRUE(CanTap("Interact"));
        Wait(1);
        EXPECT_EQ(Countdown(), "1");
        Wait(1);
        EXPECT_EQ(Countdown(), "");

        Ads().OnShowComplete("Another", AdCompletion::Completed);
        Play(5);
        EXPECT_EQ(service->shows, round);
        Ads().OnShowComplete(PLACEMENT, AdCompletion::Skipped);
    }
    Play(125); // the third is never loaded
    EXPECT_EQ(service->shows, 2);
}

TEST_F(Advertisements, OneThatIsDueIsAskedForUntilItIsLoadedAndTriedUntilItShows) {
    Ads().OnInitializationComplete();
    Ads().OnAdFailedToLoad(PLACEMENT, "NoFill", "none left");
    Ads().OnAdLoaded("Another");
    Play(121);
    // The advertisement is overdue and the one loaded was for another placement. Counting from
    // zero shows that it is requested anew in each frame.
    service->loads = 0;
    Step();
    Step();
    EXPECT_EQ(service->loads, 2);

    Ads().OnAdLoaded(PLACEMENT);
    // With the time scale at 0 the countdown stands still at 2, however long the wait.
    Time::SetScale(0);
    Wait(3);
    EXPECT_EQ(Countdown(), "2");
    Time::SetScale(1);
    Play(3);
    Ads().OnShowFailure(PLACEMENT, "Busy", "try later");
    // The failed show is tried again after a new countdown, without another load or another two
    // minutes.
    Play(3);
    EXPECT_EQ(service->shows, 2);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Ошибка загрузки рекламы: NoFill - none left",
                                                    "Ошибка показа рекламы: Busy - try later"}));
}

TEST_F(Advertisements, NoneIsAskedForWhenTheServiceFailsToStart) {
    Ads().OnInitializationFailed("Blocked", "no network");
    Play(125);
    // Even a forced advertisement only tells the player that none is ready.
    Ads().ForceShowAd();
    Wait(0.5f);
    EXPECT_TRUE(Shows("Реклама не готова"));
    EXPECT_EQ(service->loads, 0);
}

TEST_F(Advertisements, AServiceThatRunsAlreadyOrCannotRunIsNotStartedAgain) {
    service->initialized = true;
    Restart();
    service->initialized = false;
    service->supported = false;
    Restart();
    // The single start is the one from SetUp, whose restart asked for no load. Both loads come
    // from the restarts here, without any answer to the listener.
    EXPECT_EQ(service->starts, 1);
    EXPECT_EQ(service->loads, 2);
}

} // namespace
