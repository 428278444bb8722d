/*
 * Checks where the target indicator draws its marker and arrow, and when it lets go of a target.
 * The fixture puts a target on a chosen screen pixel by casting a ray back through the camera,
 * then steps one frame so that the indicator can follow. The tests compare the marker with
 * positions worked out from the screen size and the edge margin. Further tests cover the drawing
 * order against the HUD and the blinking, which has to run while time stands still.
 */
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQueries.h"
#include "game/presentation/UITargetIndicator.h"
#include "tests/support/ClubTest.h"

using namespace engine;
using support::Near;

namespace {

class TargetIndicator : public support::ClubTest {
protected:
    void SetUp() override {
        Launch();
        indicator = The<game::UITargetIndicator>();
        // A fixed margin makes the expected positions simple numbers: on a screen 1280 wide, the
        // right edge for the marker is 1280 - 50 = 1230.
        indicator->_edgeBuffer = 50;
        target = Scene().AddObject("Target");
    }

    /// Puts the target where the camera sees that pixel, which may be off the screen; behind it for a negative depth.
    void Place(Vec2 pixel, float depth = 5) {
        const Camera& camera = *Camera::Main(Scene());
        const Vec3 eye = camera.Object().Position();
        // The pixel is mapped to the range -1 to 1, so the middle (640, 360) becomes (0, 0).
        // Unprojecting it near the far plane gives a point on the ray through that pixel, once it
        // is divided by w.
        const Vec4 point = glm::inverse(camera.ViewProjection()) * Vec4(pixel / Screen::Size() * 2.0f - 1.0f, 0.99f, 1);
        // Only the direction of that point is used. A negative depth goes the opposite way from
        // the eye, which puts the target behind the camera on the same line.
        target->SetPosition(eye + glm::normalize(Vec3(point) / point.w - eye) * depth);
        Step();
    }
    Image& Marker() { return *indicator->_indicatorImage; }
    Image& Arrow() { return *indicator->_arrowImage; }
    float Alpha() { return indicator->Object().Get<CanvasGroup>().Alpha(); }

    Ref<game::UITargetIndicator> indicator;
    Ref<SceneObject> target;
};

TEST_F(TargetIndicator, SticksToTheEdgeAndPointsOutward) {
    struct Case {
        Vec2 pixel;
        Vec2 marker;
    };
    indicator->Activate(target);
    // The marker lies where the line from the middle to the target meets the margin. The third
    // target is off by (1000, 1000) and height allows only 360 - 50 = 310, which gives (950, 670).
    // The fourth is off by (-1180, 200) and width allows 590, so both parts are halved to give
    // (50, 460).
    for (const auto& [pixel, marker] : {Case{{3000, 360}, {1230, 360}},
                                        {{640, -100}, {640, 50}},
                                        {{1640, 1360}, {950, 670}},
                                        {{-540, 560}, {50, 460}}}) {
        Place(pixel);
        const Vec3 outward(Normalized(marker - Vec2(640, 360)), 0);
        ASSERT_TRUE(Marker().IsEnabled() && Arrow().IsEnabled());
        EXPECT_TRUE(Near(Marker().Object().Position(), Vec3(marker, 0), 1));
        EXPECT_TRUE(Near(Normalized(Arrow().Object().Position() - Marker().Object().Position()), outward, 0.01f));
        EXPECT_TRUE(Near(Arrow().Object().Up(), outward, 0.01f));
    }
}

TEST_F(TargetIndicator, HidesOrSitsOnATargetInViewButNotOnOneBehind) {
    indicator->Activate(target);
    Place({300, 200});
    EXPECT_FALSE(Marker().IsEnabled() || Arrow().IsEnabled());
    // This target projects onto the same pixel as the one before, so a test of the pixel alone
    // would take it for visible.
    Place({300, 200}, -5);
    EXPECT_TRUE(Marker().IsEnabled() && Arrow().IsEnabled());

    // With the last argument false, the marker stays on a target in view instead of hiding; only
    // the arrow goes.
    indicator->Activate(target, colors::GREEN, false);
    Place({300, 200});
    EXPECT_TRUE(Marker().IsEnabled());
    EXPECT_FALSE(Arrow().IsEnabled());
    EXPECT_TRUE(Near(Marker().Object().Position(), {300, 200, 0}, 1));
}

TEST_F(TargetIndicator, StopsOnTheHudControlsBelowThemAndLetsThemBePressed) {
    const auto& overlays = Scene().GetSystem<CanvasSystem>().Overlays();
    const auto drawnAs = [&](const char* name) {
        // The position in the list is the drawing order, so a smaller number means drawn earlier
        // and therefore underneath.
        return std::ranges::find(overlays, Scene().FindObject(name)->Find<Canvas>()) - overlays.begin();
    };
    EXPECT_LT(drawnAs("TargetIndicator"), drawnAs("Hud"));

    indicator->Activate(target);
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
        Screen::Current().Resize(size);
        // The scene's margin, which follows the size of the screen, replaces the one of the set-up.
        Step();
        const Vec2 middle = Screen::Size() / 2.0f;
        const Vec2 inset(indicator->_edgeBuffer);
        // Targets far down to the left and to the right stop the marker in the bottom corners.
        for (const auto& [corner, control] :
             {std::pair{inset, "Joystick"}, {Vec2(Screen::Size().x - inset.x, inset.y), "Interact"}}) {
            // Three times the way from the middle to the corner keeps the direction, so the marker
            // reaches both margins at once, exactly in the corner.
            Place(middle + (corner - middle) * 3.0f);
            ASSERT_TRUE(Near(Marker().Object().Position(), Vec3(corner, 0), 1)) << size.x;
            // The marker now lies on the control, yet a press at this spot has to find the
            // control.
            const SceneObject* pressed = ControlAt(Scene(), corner);
            EXPECT_EQ(pressed ? pressed->Name() : "", control) << size.x;
        }
    }
}

TEST_F(TargetIndicator, BlinksInRealTimeUntilItsOwnTargetSwitchesItOff) {
    const auto shade = [&] { return Vec3(Marker().GetColor().r, Marker().GetColor().g, Marker().GetColor().b); };
    // With time stopped, any change of shade below must come from real time.
    Time::SetScale(0);
    Marker().SetColor(colors::GREEN);
    indicator->Activate(target, colors::GREEN);
    Wait(0.5f);
    EXPECT_TRUE(Near(shade(), {1, 1, 1}, 0.02f));
    Wait(0.5f);
    EXPECT_TRUE(Near(shade(), {0, 1, 0}, 0.02f));

    indicator->Activate(target);
    // A call without a target and a call for some other object must both be ignored: no red
    // appears and the indicator stays visible.
    indicator->Activate(nullptr, colors::RED);
    indicator->Deactivate(&Scene().AddObject("Another"));
    Wait(0.5f);
    EXPECT_TRUE(Near(shade(), {1, 0.92f, 0.02f}, 0.02f));
    EXPECT_EQ(Alpha(), 1);

    indicator->Deactivate(target);
    EXPECT_EQ(Alpha(), 0);
}

} // namespace
