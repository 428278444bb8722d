#include "engine/render/Camera.h"

#include "engine/render/draw/View.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using support::Near;

/// At (10, 0, 0), looking along +x with a right angle from the bottom of the 1280x720 screen to its top.
class CameraTest : public support::EngineTest {
protected:
    CameraTest() { camera.SetFieldOfView(90); }

    Camera& camera = Scene().AddObject("Camera", {10, 0, 0}, {0, 90, 0}).Add<Camera>();
};

TEST_F(CameraTest, ProjectsFromTheBottomLeftWithTheDistanceAhead) {
    EXPECT_TRUE(Near(camera.WorldToViewportPoint({14, 0, 0}), {0.5f, 0.5f, 4}));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({12, 2, -1}), {820, 720, 2}));
    // Behind the camera the picture is mirrored, which the target indicator undoes.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({8, 2, -1}), {460, 0, -2}));
    EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({10, 1, 0})));

    const Ray ray = camera.ScreenPointToRay({820, 720});
    EXPECT_TRUE(Near(ray.origin + ray.direction * 3.0f, {12, 2, -1}));
}

TEST_F(CameraTest, CullsOnlyWhatCannotBeSeen) {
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
        EXPECT_EQ(View(camera).Shows(bounds), shown) << what;
    }
}

} // namespace
} // namespace engine
