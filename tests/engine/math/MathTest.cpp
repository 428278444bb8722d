/*
 * Pins down the conventions for angles and the behaviour of SmoothDamp at its limits.
 */
#include "engine/math/Math.h"

#include "tests/support/EngineTest.h"

using namespace engine;
using support::Near;

TEST(Math, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * FORWARD, -UP));
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * FORWARD, RIGHT));
    // Roll takes UP to the left, and yaw then takes left to FORWARD. In the other order the result
    // would point left.
    EXPECT_TRUE(Near(FromEuler({0, 90, 90}) * UP, FORWARD)) << "roll comes before yaw";
    EXPECT_TRUE(Near(ToEuler(LookRotation({-1, 0, 0})), {0, 270, 0}));
}

TEST(Math, EulerAnglesReadBackFromZeroTo360) {
    EXPECT_TRUE(Near(ToEuler(FromEuler({-30, -100, 45})), {330, 260, 45}, 0.01f));
    // Looking straight down, yaw and roll turn about the same axis; the reading must put it all
    // into yaw.
    EXPECT_TRUE(Near(ToEuler(FromEuler({90, 40, 0})), {90, 40, 0}, 0.05f));
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Math, SmoothDampSettlesWithoutOvershootAtAnyFrameTime) {
    // The longest frame is ten times the smoothing time.
    for (const float frame : {1 / 240.0f, 1 / 60.0f, 0.5f}) {
        float value = 0;
        float velocity = 0;
        for (float time = 0; time < 1; time += frame) {
            value = SmoothDamp(value, 5, velocity, 0.05f, frame);
            ASSERT_LE(value, 5);
        }
        EXPECT_NEAR(value, 5, 1e-3);
    }
    float velocity = 3;
    EXPECT_EQ(SmoothDamp(1, 5, velocity, 0.05f, 0), 1);
}
