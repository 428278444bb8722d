/*
 * Walks, looks, sits and listens to footsteps by feeding touch and key events to the player and
 * measuring where body and camera end up. Finger 0 works the stick and finger 1 the look zone, so
 * both can be down at once. Speeds are read as multiples of the walking pace after a short wait,
 * since the player speeds up and slows down gradually. SetUp turns the player to face along x, so
 * forward is +x and left is +z, and the expected vectors rest on that.
 */
#include "content/catalogue/Sounds.h"
#include "content/world/Layout.h"
#include "engine/ui/Rectangle.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerController.h"
#include "tests/support/ClubTest.h"
#include "tests/support/Feedback.h"

using namespace engine;
using namespace game;
using enum PointerEvent::Kind;
using support::Near;
namespace layout = content::layout;

namespace {

class Player : public support::ClubTest {
protected:
    static constexpr Vec2 MIDDLE{640, 360};

    void SetUp() override {
        Launch();
        // On the pavement, looking along it.
        Body().SetPose({-16, 0, -1.5f}, FromEuler({0, 90, 0}));
        Wait(0.2f);
    }

    PlayerController& Controller() { return The<PlayerController>(); }
    SceneObject& Body() { return Controller().Object(); }
    Vec3 View() { return Controller()._cameraContainer->Forward(); }
    Vec2 Stick() { return Scene().FindObject("Joystick")->Get<Rectangle>().ScreenBounds().Centre(); }

    void PushStick(Vec2 direction) {
        // The press gets a step of its own, so that the move is measured from the stick's centre.
        Step({PointerEvent{Down, 0, Stick()}});
        Step({PointerEvent{Move, 0, Stick() + direction * 100.0f}});
    }
    /// In multiples of the walking pace, once the speed has settled.
    Vec3 Pace() {
        Wait(0.3f);
        const Vec3 from = Body().Position();
        Wait(0.2f);
        return (Body().Position() - from) / (0.2f * Controller().baseMoveSpeed);
    }
    /// Drags the look zone with the second finger, and waits for the view to settle.
    void DragTo(Vec2 degrees) {
        // The angle counts from MIDDLE, not from the last drag, so finger 1 must have gone down
        // there first. A second call replaces the first turn instead of adding to it.
        Step({PointerEvent{Move, 1, MIDDLE + degrees / Controller()._sensivity}});
        Wait(0.5f);
    }
};

TEST_F(Player, StickAndKeysAddUpAndLettingGoStopsWithoutDrift) {
    PushStick({0, 1});
    EXPECT_TRUE(Near(Pace(), {1, 0, 0}, 0.02f));
    Step({KeyEvent{Key::W, true}});
    EXPECT_TRUE(Near(Pace(), {2, 0, 0}, 0.04f));

    const Vec3 letGo = Body().Position();
    Step({PointerEvent{Up, 0, Stick()}, KeyEvent{Key::W, false}});
    EXPECT_TRUE(Near(Pace(), Vec3(0)));
    // The player glides a little before standing still, but not sideways.
    EXPECT_GT(Body().Position().x, letGo.x + 0.1f);
    EXPECT_NEAR(Body().Position().z, letGo.z, 0.01f);
}

TEST_F(Player, WallsHoldAtFiveTimesTheSpeedAndNothingMovesAtNone) {
    Step({TextEvent{'5'}, KeyEvent{Key::A, true}});
    Wait(2);
    const Vec3 atTheWall = Body().Position();
    // From -1.5 the player did get closer to the wall, and the next check shows that it did not
    // pass through.
    EXPECT_GT(atTheWall.z, -1);
    EXPECT_LT(atTheWall.z, layout::NEAR_FRONTS_Z);

    Time::SetScale(0);
    // The keys change while time stands still; W must be remembered and take effect once time runs
    // again.
    Step({KeyEvent{Key::A, false}, KeyEvent{Key::W, true}});
    Wait(0.5f);
    EXPECT_TRUE(Near(Body().Position(), atTheWall));
    Time::SetScale(1);
    EXPECT_TRUE(Near(Pace(), {1, 0, 0}, 0.05f));
}

TEST_F(Player, LooksWithOneFingerWhateverTheWalkingOneDoes) {
    PushStick({0, 1});
    // A finger that was resting on the zone hands over to the next one.
    Step({PointerEvent{Down, 2, MIDDLE + 50.0f}, PointerEvent{Down, 1, MIDDLE}});
    Step({PointerEvent{Up, 2, MIDDLE + 50.0f}});
    DragTo({10, 0});
    const Vec3 turned = FromEuler({0, 100, 0}) * FORWARD;
    EXPECT_TRUE(Near(View(), turned, 0.02f));
    // The stick is still pushed forward, so the walk turns with the view.
    EXPECT_TRUE(Near(Pace(), turned, 0.03f));

    // Lifting the walking finger must not be taken for a movement of the looking one.
    Step({PointerEvent{Up, 0, Stick()}});
    Wait(0.5f);
    EXPECT_TRUE(Near(View(), turned, 0.02f));

    // Measured from MIDDLE again, this takes back the 10 degrees to the side, so the yaw is 90
    // once more.
    DragTo({0, 30});
    EXPECT_TRUE(Near(View(), FromEuler({-30, 90, 0}) * FORWARD, 0.03f));
    DragTo({0, 200}); // far off the screen
    EXPECT_TRUE(Near(View(), UP));
    // The view stops at straight up, and the tilt goes to the camera while the body stays upright.
    EXPECT_TRUE(Near(Body().Up(), UP));
}

TEST_F(Player, TheViewHoldsStillOnceTheFingerHasLetGo) {
    // Turned to its angles and back, this turn rounds to another and then back again.
    Body().SetPose(Body().Position(), FromEuler({0, 2.96911621f, 0}));
    // A touch without any movement and a small drag; both must come to rest.
    for (const Vec2 drag : {Vec2(0), Vec2(3, 1)}) {
        Step({PointerEvent{Down, 1, MIDDLE}});
        DragTo(drag);
        Step({PointerEvent{Up, 1, MIDDLE + drag / Controller()._sensivity}});
        Wait(1);
        const Mat4 settled = Controller()._cameraContainer->WorldMatrix();
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            // Compared without tolerance, so even a flicker in the last digit fails.
            EXPECT_EQ(Controller()._cameraContainer->WorldMatrix(), settled) << frame;
        }
    }
}

TEST_F(Player, StepsSoundAtOnceAndThenInTimeUntilControlIsTaken) {
    const support::Feedback feedback;
    Step({KeyEvent{Key::W, true}});
    Wait(0.05f);
    ASSERT_EQ(feedback.sounds.size(), 1U);
    EXPECT_EQ(std::ranges::count(content::sounds::FOOTSTEPS, feedback.sounds.front()), 1);
    // Two and a half intervals add two steps to the first; the half keeps the count clear of frame
    // timing.
    Wait(2.5f * Controller()._footstepRate);
    EXPECT_EQ(feedback.sounds.size(), 3U);

    Controller().SetActiveControll(false);
    Step({PointerEvent{Down, 1, MIDDLE}});
    DragTo({20, 20});
    EXPECT_TRUE(Near(Pace(), Vec3(0)));
    EXPECT_TRUE(Near(View(), RIGHT));
    EXPECT_EQ(feedback.sounds.size(), 3U);

    Controller().SetActiveControll(true);
    // W was held all along, so walking resumes without a new press.
    EXPECT_TRUE(Near(Pace(), {1, 0, 0}, 0.02f));
}

TEST_F(Player, SitsDownInAnArcAndHasControlOnlyAfterGettingUpAllTheWay) {
    const Vec3 start = Body().Position();
    const Vec3 seat = start + Vec3(2, -0.4f, 0);
    Step({KeyEvent{Key::W, true}});
    Controller().EnterPos(seat, {0, 180, 0});
    Wait(0.25f);
    // Halfway through the move, at the middle of the line and raised by 0.5: start + (1, 0.3, 0).
    EXPECT_TRUE(Near(Body().Position(), (start + seat) / 2.0f + UP * 0.5f, 0.2f));
    Wait(1);
    EXPECT_TRUE(Near(Body().Position(), seat));
    EXPECT_TRUE(Near(Body().Forward(), -FORWARD));

    Controller().ExitPos(start);
    Wait(0.25f);
    // Sitting down again in the middle of getting up must win over the move it interrupts.
    Controller().EnterPos(seat, {0, 90, 0});
    Wait(1);
    EXPECT_TRUE(Near(Body().Position(), seat));

    Controller().ExitPos(start);
    Wait(0.45f);
    // After 0.45 s the player is still getting up. The wait inside Pace covers the rest, and W,
    // still held, then sets it walking.
    EXPECT_FALSE(Controller().HasControl());
    EXPECT_TRUE(Near(Pace(), {1, 0, 0}, 0.02f));
}

TEST_F(Player, BeginsANewDayAtTheStart) {
    The<GameManager>().OnNewDay.Raise();
    Wait(0.2f);
    EXPECT_TRUE(Near(Body().Position(), layout::PLAYER_START.position, 0.05f));
}

} // namespace
