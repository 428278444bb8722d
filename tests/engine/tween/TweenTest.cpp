/*
 * Checks the timing of tweens: when they read their start, how overlapping ones combine, how they
 * end and how sequences lay out their steps. Each test starts tweens on the fixture's object,
 * moves time on with Wait and compares the pose, while callbacks add letters to a string whose
 * order shows what ran and when. Halfway poses depend on the ease, so several tests choose a
 * linear one.
 */
#include "engine/scene/Time.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::tween;
using support::Near;

namespace {

class Tweens : public support::EngineTest {
protected:
    // The action keeps a pointer to the fixture, so it must not outlive the test.
    Action Note(char what) {
        return [this, what] { notes += what; };
    }

    SceneObject& object = Scene().AddObject("Object");
    std::string notes;
};

} // namespace

TEST_F(Tweens, ReadTheirStartWhenTheyBeginAndGoOnWhileInactive) {
    Move(object, {10, 0, 0}, 1).SetDelay(1).OnStart(Note('s')).OnComplete(Note('c'));
    object.SetActive(false);
    Wait(0.5f);
    // Moved during the delay, so the tween has to begin from 2 and not from the 0 where it was
    // made.
    object.SetPosition({2, 0, 0});
    EXPECT_EQ(notes, "");
    Wait(1);
    // The default ease is at 0.75 halfway, and 2 + 0.75 * 8 = 8. A start of 0 would have given
    // 7.5.
    EXPECT_TRUE(Near(object.Position(), {8, 0, 0})) << "three quarters of the way at half the time";
    Wait(0.5f);
    EXPECT_EQ(object.Position(), Vec3(10, 0, 0));
    EXPECT_EQ(notes, "sc");
    // A finished tween leaves the player, even though its object is still inactive.
    EXPECT_EQ(Scene().GetSystem<TweenPlayer>().Count(), 0U);
}

TEST_F(Tweens, TheNewerIsAppliedLastAndTheLongerHasTheLastWord) {
    Scale(object, Vec3(3), 1);
    // In the first frame both apply and the newer wins with 0. It is then finished, so the older
    // one carries on alone to 3.
    Scale(object, Vec3(0), 0);
    Step();
    EXPECT_EQ(object.LocalScale(), Vec3(0));
    Wait(1);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
}

TEST_F(Tweens, KillingAndDyingSkipTheCallbacksAndCompletingRunsThem) {
    SceneObject& doomed = Scene().AddObject("Doomed");
    Move(doomed, UP, 1).OnComplete(Note('d'));
    doomed.Destroy();
    Move(object, UP, 1).OnComplete(Note('k'));
    KillAll(object);
    Sequence(object).Append(Move(object, RIGHT, 1)).AppendCallback(Note('1')).AppendInterval(5).OnComplete(Note('2'));
    // Jumps to the end of the sequence, running the callbacks passed on the way and then its own.
    CompleteAll(object);
    EXPECT_EQ(object.Position(), RIGHT);
    // Longer than the 6 seconds of the sequence, so anything left running would add its letter
    // again.
    Wait(7);
    EXPECT_EQ(notes, "12");
}

TEST_F(Tweens, ASequenceKeepsItsTimelineAtAnySpeedAndPassesOverWhatIsGone) {
    for (const float speed : {1.0f, 5.0f}) {
        Time::SetScale(speed);
        notes.clear();
        object.SetPosition(Vec3(0));
        SceneObject& doomed = Scene().AddObject("Doomed");
        // In scaled seconds: the interval fills 0 to 1 and the first move 1 to 2. The joined move
        // starts with it, but its delay makes it end at 3. The last move therefore runs from 3 to
        // 5.
        const Tween sequence = Sequence(object)
                                   .AppendInterval(1)
                                   .Append(Move(object, RIGHT, 1).OnComplete(Note('a')))
                                   .Join(Move(doomed, UP, 1).SetDelay(1).OnComplete(Note('x')))
                                   .Append(Move(object, RIGHT * 3.0f, 2).SetEase(Ease::Linear))
                                   .OnComplete(Note('b'));
        // The joined tween loses its object, so 'x' is never noted, yet its time still counts.
        doomed.Destroy();
        Wait(4 / speed);
        // At 4 the last move is halfway from 1 to 3. Had the joined tween's time been dropped, it
        // would already have arrived.
        EXPECT_TRUE(Near(object.Position(), RIGHT * 2.0f));
        sequence.SetPaused(true);
        Wait(3);
        EXPECT_EQ(notes, "a");
        sequence.SetPaused(false);
        Wait(1 / speed);
        EXPECT_EQ(notes, "ab");
    }
}

TEST_F(Tweens, LoopsRepeatTheirCallbacksAndUnscaledOnesIgnoreTheSpeed) {
    Sequence(object).AppendInterval(1).AppendCallback(Note('l')).SetLoops(3).OnComplete(Note('!'));
    Wait(5);
    // The callback inside belongs to each loop, the completion to the end of them all.
    EXPECT_EQ(notes, "lll!");

    Time::SetScale(0);
    Move(object, UP, 1).SetEase(Ease::Linear).SetLoops(FOREVER, LoopType::Yoyo).UseUnscaledTime();
    Wait(3.25f);
    // The fourth loop runs backwards, so a quarter into it the object is at 1 - 0.25.
    EXPECT_TRUE(Near(object.Position(), UP * 0.75f));
}

TEST_F(Tweens, TurnsHopsAndPathsTakeTheirOwnWays) {
    struct Case {
        std::function<Tween()> start;
        Vec3 position;
        Vec3 forward;
    };
    // The short turn to 270 degrees goes back by 90, so it is at -45 halfway; beyond 360 it goes
    // the full 270 and is at 135. The jump is at height 1 on its line plus 0.5 for the hop. The
    // path is at its middle point.
    const Case halfway[] = {
        {[&] {
             return Rotate(object, {0, 270, 0}, 1);
         },
         Vec3(0), FromEuler({0, -45, 0}) * FORWARD},
        {[&] {
             return Rotate(object, {0, 270, 0}, 1, Turn::Beyond360);
         },
         Vec3(0), FromEuler({0, 135, 0}) * FORWARD},
        {[&] {
             return Jump(object, {2, 2, 0}, 0.5f, 1);
         },
         {1, 1.5f, 0},
         FORWARD},
        {[&] {
             return Path(object, {Vec3(0), {1, 1, 0}, {2, 0, 0}}, 1);
         },
         {1, 1, 0},
         FORWARD},
    };
    for (const Case& expected : halfway) {
        // Set before each start, because a tween takes its beginning from the current pose.
        object.SetPose(Vec3(0), NO_ROTATION);
        const Tween tween = expected.start().SetEase(Ease::Linear);
        Wait(0.5f);
        EXPECT_TRUE(Near(object.Position(), expected.position));
        EXPECT_TRUE(Near(object.Forward(), expected.forward));
        // Otherwise the second half would run on into the next case.
        tween.Kill();
    }
}
