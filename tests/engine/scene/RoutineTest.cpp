/*
 * Checks how long routines live and which clock they wait by. A ticker counts once as its routine
 * starts and once more after each second of waiting, so its count tells how far the routine got.
 */
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Ticker : public Component {
public:
    int ticks = 0;
    // Zero never matches, as the count is at least 1 when compared. The smallest useful value is
    // 2: the first tick runs inside StartRoutine, before the handle has been assigned.
    int stopsItselfAt = 0;
    RoutineHandle handle;

    void Begin() { handle = StartRoutine(TickEverySecond()); }

private:
    Routine TickEverySecond() {
        while (true) {
            if (++ticks == stopsItselfAt) {
                handle.Stop();
            }
            co_await Seconds{1};
        }
    }
};

class Routines : public support::EngineTest {
protected:
    Ticker& Started() {
        Ticker& ticker = Scene().AddObject("Ticker").Add<Ticker>();
        ticker.Begin();
        return ticker;
    }
};

} // namespace

TEST_F(Routines, RunAtOnceAndThenWaitInScaledTime) {
    const Ticker& ticker = Started();
    EXPECT_EQ(ticker.ticks, 1);
    // One frame short of the second, so that the next step alone brings the tick.
    Wait(1 - FRAME);
    EXPECT_EQ(ticker.ticks, 1);
    Step();
    EXPECT_EQ(ticker.ticks, 2);
    Time::SetScale(5);
    Wait(1);
    // One real second at scale 5 is five scaled ones: 2 + 5 = 7.
    EXPECT_EQ(ticker.ticks, 7);
    Time::SetScale(0);
    Wait(5);
    EXPECT_EQ(ticker.ticks, 7);
}

TEST_F(Routines, GoOnWhileDisabledAndEndWithTheirObjectOrWhenStopped) {
    Ticker& disabled = Started();
    Ticker& blinked = Started();
    Ticker& selfStopping = Started();
    // A copy of the handle, since the ticker itself will be gone when the test asks.
    const RoutineHandle destroyed = Started().handle;
    disabled.SetEnabled(false);
    // Deactivating the object ends its routine and activating it does not bring it back, whereas
    // disabling the component leaves the routine running.
    blinked.Object().SetActive(false);
    blinked.Object().SetActive(true);
    selfStopping.stopsItselfAt = 2;
    // The last ticker found is the fourth, the one whose handle was kept.
    Scene().FindAll<Ticker>().back()->Object().Destroy();

    Wait(3);
    // One tick at the start and three from the wait.
    EXPECT_EQ(disabled.ticks, 4);
    EXPECT_EQ(blinked.ticks, 1);
    EXPECT_EQ(selfStopping.ticks, 2);
    EXPECT_FALSE(destroyed.IsRunning());
}
