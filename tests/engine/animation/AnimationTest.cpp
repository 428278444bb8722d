/*
 * Tests how clips are sampled and how Animator and ClipPlayer apply them to child objects. The
 * animator tests share one small controller: Idle leads to a looping Swing while a bool is set,
 * and a trigger together with an integer picks Left or Right from any state. The fixture wraps it
 * in an override controller, loads a body with one arm and counts the "Hit" events. Tests set
 * parameters first and then let time pass, by frames or by a direct Advance, before they look at
 * the arm.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using support::Near;
using Wrap = AnimationClip::Wrap;

constexpr Vec3 REST{0, 1, 0};

ClipPtr ArmAt(std::string name, float x) {
    // A single key holds the arm still for the whole second. Its height equals that of REST, so a
    // blend between the two shows in x alone.
    return AnimationClip(std::move(name), 1).Move("Arm", {{0, {x, 1, 0}}}).Share();
}

TEST(AnimationClipTest, RunsThroughItsKeysWithoutOvershootAndLoopsWithoutASeam) {
    AnimationClip clip("Bob", 2, Wrap::Loop);
    clip.Move("", {{0, Vec3(0)}, {0.1f, Vec3(1)}, {1, Vec3(1.1f)}, {1.5f, Vec3(-1)}});
    const AnimationClip::Track& track = clip.Tracks().front();

    // 4.1 seconds are two full rounds of 2 seconds plus 0.1, which lands on the second key.
    EXPECT_TRUE(Near(track.At(clip.TimeAfter(4.1f)), Vec3(1)));
    for (float time = 0.1f; time < 1; time += 0.01f) {
        // From 0.1 to 1 the keys rise only from 1 to 1.1. The band of 1.05 give or take 0.05
        // catches a curve that the steep neighbouring stretches would carry past them.
        EXPECT_NEAR(track.At(time).x, 1.05f, 0.0501f);
    }
    // The value passes through 0 at the seam, so these quotients are the slopes just before and
    // just after it. They must agree, and the next check demands a slope above 2 per second, so a
    // curve that merely flattens out at the seam fails.
    EXPECT_NEAR(-track.At(1.999f).x / 0.001f, track.At(0.001f).x / 0.001f, 0.3f);
    EXPECT_GT(track.At(0.001f).x, 0.002f);
}

class AnimatorTest : public support::EngineTest {
protected:
    AnimatorTest() {
        const ClipPtr swing =
            AnimationClip("Swing", 0.25f, Wrap::Loop).Turn("Arm", {{0, {90, 0, 0}}}).AddEvent(0.24f, "Hit").Share();
        controller =
            std::make_shared<AnimatorOverrideController>(AnimatorController()
                                                             .AddBool("Swing")
                                                             .AddTrigger("Wave")
                                                             .AddInteger("Side")
                                                             .AddState(AnimationClip("Idle", 1).Share())
                                                             .AddState(swing)
                                                             .AddState(ArmAt("Left", -1))
                                                             .AddState(ArmAt("Right", 1))
                                                             .AddTransition("Idle", "Swing", {{"Swing"}}, 0)
                                                             .AddTransitionAtEnd("Swing", "Idle", {{"Swing", false}}, 0)
                                                             .AddTransition("*", "Left", {{"Wave"}, {"Side", 0}}, 0.5f)
                                                             .AddTransition("*", "Right", {{"Wave"}, {"Side", 1}}, 0.5f)
                                                             .AddTransitionAtEnd("Right", "Idle", {}, 0)
                                                             .Share());
        // The type is written as engine::Scene because the fixture's own Scene() hides the plain
        // name.
        Load([this](engine::Scene& scene) {
            SceneObject& body = scene.AddObject("Body");
            arm = &body.AddChild("Arm", REST);
            animator = &body.Add<Animator>();
            animator->SetController(controller);
            animator->OnEvent.Add(animator, [this](std::string_view name) { hits += name == "Hit"; });
        });
    }

    std::shared_ptr<AnimatorOverrideController> controller;
    Animator* animator = nullptr;
    SceneObject* arm = nullptr;
    int hits = 0;
};

TEST_F(AnimatorTest, ATriggerBlendsToTheChosenStateOnce) {
    animator->SetTrigger("Wave");
    animator->SetInteger("Side", 1);
    Wait(0.25f);
    // Halfway through the fade of 0.5 seconds x is halfway from 0 to 1. The tolerance allows for
    // time advancing in whole frames.
    EXPECT_TRUE(Near(arm->LocalPosition(), {0.5f, 1, 0}, 0.06f));
    Wait(0.5f);
    EXPECT_TRUE(Near(arm->LocalPosition(), {1, 1, 0}));
    Wait(0.5f);
    // After 1.25 seconds the one-second Right clip has ended. Had the trigger not been used up,
    // the transition from any state would fire again here.
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_TRUE(Near(arm->LocalPosition(), REST));
}

TEST_F(AnimatorTest, RaisesEveryEventOnceHoweverLongTheFrames) {
    animator->SetBool("Swing", true);
    // The loop lasts 0.25 and its event sits at 0.24, so 0.6 passes it at 0.24 and 0.49. The later
    // 0.2 leads to 0.8, past the event at 0.74 and the end of the round at 0.75, where the
    // animator may return to Idle.
    animator->Advance(0.6f);
    EXPECT_EQ(hits, 2);
    animator->Advance(0);
    animator->SetBool("Swing", false);
    animator->Advance(0.2f);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, FollowsOverridesMadeWhilePlaying) {
    Step();
    // The first half of an override pair is the clip to be replaced. The test relies on the front
    // pair being that of Idle, the state that is playing.
    controller->ApplyOverrides({{controller->Overrides().front().first, ArmAt("Slouch", 3)}});
    Step();
    EXPECT_TRUE(Near(arm->LocalPosition(), {3, 1, 0}));
}

TEST_F(AnimatorTest, LetsGoWhileDisabledAndComesBackAtRest) {
    animator->SetBool("Swing", true);
    Step();
    animator->Object().SetActive(false);
    // No frame runs in between: deactivating the object must itself undo the turn, and activating
    // it again must find the parameters cleared.
    EXPECT_TRUE(Near(arm->Forward(), FORWARD));
    animator->Object().SetActive(true);
    EXPECT_FALSE(animator->GetBool("Swing"));

    animator->SetBool("Swing", true);
    animator->SetEnabled(false);
    arm->SetLocalPosition({5, 0, 0});
    Step();
    // A disabled animator writes nothing, so the arm stays where it was put. Enabling takes it
    // back to rest at once, before the next step.
    EXPECT_TRUE(Near(arm->LocalPosition(), {5, 0, 0}));
    animator->SetEnabled(true);
    EXPECT_TRUE(Near(arm->LocalPosition(), REST));
    Step();
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, AClipPlayerEndsOnTheLastKeyEvenWhenHiddenHalfway) {
    SceneObject& box = Scene().AddObject("Box");
    SceneObject& flap = box.AddChild("Flap");
    ClipPlayer& player = box.Add<ClipPlayer>(
        std::vector{AnimationClip("Open", 0.5f).Turn("Flap", {{0, Vec3(0)}, {0.5f, {0, 90, 0}}}).Share(),
                    AnimationClip("Close", 0.5f).Turn("Flap", {{0, {0, 90, 0}}, {0.5f, Vec3(0)}}).Share()});

    player.Play();
    Wait(1);
    EXPECT_TRUE(Near(flap.Forward(), RIGHT));
    player.Play("Close");
    Wait(0.2f);
    box.SetActive(false);
    // Closing was stopped 0.2 into its 0.5 seconds. Hiding the box jumps to the last key, so the
    // flap is not left half open.
    EXPECT_TRUE(Near(flap.Forward(), FORWARD));
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace engine
