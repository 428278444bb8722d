/*
 * Checks where a camera projects points and what a view leaves out, by its own edges, by size and
 * by the walls of a room. The views are built anew from the camera as it stands, so a case that
 * moves the camera does so first.
 */
#include "engine/render/Camera.h"

#include "engine/render/draw/View.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using support::Near;

/// At (10, 0, 0), looking along +x with a right angle from the bottom of the 1280x720 screen to its top.
class CameraTest : public support::EngineTest {
protected:
    // Turned by 90 degrees, the camera has -z on its right and +z on its left.
    Camera& camera = Scene().AddObject("Camera", {10, 0, 0}, {0, 90, 0}).Add<Camera>(90);
};

TEST_F(CameraTest, ProjectsFromTheBottomLeftWithTheDistanceAhead) {
    EXPECT_TRUE(Near(camera.WorldToViewportPoint({14, 0, 0}), {0.5f, 0.5f, 4}));
    // At distance 2 the picture reaches 2 up, so the point is at the top edge, 720. One unit to
    // the right is 360 / 2 = 180 pixels, which gives 640 + 180 = 820.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({12, 2, -1}), {820, 720, 2}));
    // Behind the camera the picture is mirrored, which the target indicator undoes.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({8, 2, -1}), {460, 0, -2}));
    // The point is level with the eye, at distance 0, where a plain division would give infinity.
    EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({10, 1, 0})));
}

TEST_F(CameraTest, CullsOnlyWhatCannotBeSeen) {
    // At x = 13, 3 ahead, the view reaches 3 * 16 / 9 = 5.33 to the left, between the boxes that
    // begin at z = 5 and 6. The tiny box is about 0.2 pixels wide.
    const struct {
        const char* what;
        Bounds bounds;
        bool shown;
    } cases[] = {
        {"ahead", {{14, 0, 0}, {15, 1, 1}}, true},
        {"reaching in from the left", {{12, 0, 5}, {13, 1, 9}}, true},
        {"around the camera", {Vec3(-50), Vec3(50)}, true},
        {"beyond the left", {{12, 0, 6}, {13, 1, 9}}, false},
        {"above", {{12, 4, 0}, {13, 5, 1}}, false},
        {"behind", {{5, 0, 0}, {6, 1, 1}}, false},
        {"smaller than a pixel", {{90, 0, 0}, {90.05f, 0.05f, 0.05f}}, false},
    };
    for (const auto& [what, bounds, shown] : cases) {
        EXPECT_EQ(View(camera, Interior()).Shows(bounds), shown) << what;
    }
}

TEST_F(CameraTest, SeesTheOtherSideOfTheWallsOnlyThroughAnOpening) {
    Interior room;
    room.space = {{0, -2, -5}, {15, 2, 5}};
    room.openings = {{{15, -1, -1}, {15.3f, 1, 1}}};
    // From x = 10 the line past the window's edge, z = 1 at x = 15, is at z = 2 by x = 20. A thing
    // at z = 1 is therefore seen and one at z = 4 is not.
    const struct {
        const char* what;
        Vec3 eye;
        float yaw;
        Vec3 thing;
        bool shown;
    } cases[] = {
        {"in the same room", {10, 0, 0}, 90, {13, 0, 3}, true},
        {"out of the window", {10, 0, 0}, 90, {20, 0, 1}, true},
        {"outside, beside the window", {10, 0, 0}, 90, {20, 0, 4}, false},
        {"in the wall", {10, 0, 0}, 90, {15, 0, 4}, true},
        {"outside, with the window behind", {10, 0, 0}, -90, {-5, 0, 0}, false},
        {"past the window's edge, half of it behind", {14.8f, 0, 0}, 0, {18, 0, 4}, true},
        {"in through the window", {20, 0, 0}, -90, {10, 0, 1}, true},
        {"inside, beside the window", {20, 0, 0}, -90, {10, 0, 4}, false},
        {"from within the opening", {15.1f, 0, 0}, -90, {12, 0, 4}, true},
    };
    for (const auto& [what, eye, yaw, thing, shown] : cases) {
        camera.Object().SetPosition(eye);
        camera.Object().SetRotation(FromEuler({0, yaw, 0}));
        const View view(camera, room);
        EXPECT_EQ(view.Shows({thing - 0.3f, thing + 0.3f}), shown) << what;
        // Each thing is within the camera's picture, so without the walls it has to show.
        EXPECT_TRUE(view.ThroughWalls().Shows({thing - 0.3f, thing + 0.3f})) << what;
    }
}

} // namespace
} // namespace engine
