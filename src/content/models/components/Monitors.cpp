/*
 * Builds the five monitors, one per star grade. Grade 1 is a deep box put together by hand; the
 * others get their panel from Screen, which works about the origin, and then lift it and add a
 * neck and a foot. Pictures face -z and go into SCREEN_SLOT, so one material can fill the picture
 * whatever its shape. The height at which a Screen is placed must be passed to AddNeck too, or the
 * mount misses the middle of the panel.
 */
#include "content/models/components/ComponentModels.h"
#include "content/models/components/Rainbow.h"
#include "content/models/kit/Model.h"

namespace content {

using namespace palette;

namespace {

struct Panel {
    Vec2 picture; ///< width and height of what is shown
    float bezel;
    Color shell;
    float curve = 0; ///< degrees from edge to edge
    // Null for no lights. Otherwise it is asked once per strip, for the middle of that strip.
    Color (*light)(float along) = nullptr;
};

/// A flat or curved screen about the origin, built from upright strips.
Model Screen(const Panel& panel) {
    const int strips = panel.curve > 0 ? 6 : 1;
    const float share = 1.0f / static_cast<float>(strips);
    const float width = panel.picture.x * share;
    const float height = panel.picture.y + 2 * panel.bezel;

    Model screen;
    for (int i = 0; i < strips; ++i) {
        const float from = static_cast<float>(i) * share;
        const float along = from + share / 2;
        // Outer edges get the bezel. Inner ones reach 2 mm further, which covers the wedge that
        // opens at the back of a bend: 0.026 * tan 4° = 0.0018 at 48 degrees.
        const float left = -width / 2 - (i == 0 ? panel.bezel : 0.002f);
        const float right = width / 2 + (i == strips - 1 ? panel.bezel : 0.002f);

        Model strip;
        strip.Span({left, -height / 2 - 0.012f, 0.002f}, {right, height / 2, 0.026f}, panel.shell);
        // Each strip shows its own slice of the picture, strip 2 of 6 from 1/3 to 1/2, so that
        // together they show it once.
        strip.Quad({width + 0.0005f, panel.picture.y}, engine::colors::WHITE, {from, 0}, {from + share, 1})
            .Slot(SCREEN_SLOT);
        if (panel.light) {
            const Color light = panel.light(along);
            strip.Span({left, -height / 2 - 0.02f, 0}, {right, -height / 2 - 0.012f, 0.026f}, light).Glow();
            strip.Quad({width, 0.014f}, light).Yaw(180).At(0, height * 0.3f, 0.028f).Glow();
        }

        Shape& placed = screen.Add(strip);
        if (strips > 1) {
            // The distance from the centre of the bend at which neighbouring strips meet at their
            // edges. For 0.96 m and 48 degrees it is 0.08 / tan 4° = 1.14 m. A flat panel must not
            // get here, as it would divide by tan 0.
            const float radius = width / 2 / std::tan(glm::radians(panel.curve * share / 2));
            // Pushed back, turned, and pulled forward again, the strip swings about a point in
            // front of the screen, so the outer edges come towards the viewer. At 48 degrees,
            // strip 0 turns by (1/12 - 1/2) * 48 = -20.
            placed.At(0, 0, radius).Yaw((along - 0.5f) * panel.curve).At(0, 0, -radius);
        }
    }
    return screen;
}

/// The column behind a screen whose middle is at that height, and the bulge that it holds.
void AddNeck(Model& monitor, float height, Color color) {
    monitor.TaperedBox({0.06f, 0.035f}, {0.045f, 0.025f}, height, color, {0, -0.02f}).On(0, 0.005f, 0.085f);
    monitor.TaperedBox({0.24f, 0.17f}, {0.16f, 0.11f}, 0.03f, CHARCOAL).Pitch(90).At(0, height, 0.04f);
}

void AddSplayedFeet(Model& monitor, float spread, Color color) {
    // The legs meet at z = 0.085, where the foot of the neck stands.
    monitor.Tube({{-spread, 0.011f, -0.07f}, {0, 0.025f, 0.085f}, {spread, 0.011f, -0.07f}}, 0.012f, color);
    monitor.Rod({0, 0.025f, 0.085f}, {0, 0.011f, 0.15f}, 0.012f, color);
}

Model Tube() {
    Model monitor;
    monitor.Cone(0.13f, 0.08f, 0.045f, BEIGE.Shaded(0.8f)).On(0, 0, 0.02f);
    monitor.BevelBox({0.4f, 0.35f, 0.1f}, 0.015f, BEIGE).At(0, 0.215f, -0.09f);
    monitor.TaperedBox({0.37f, 0.32f}, {0.24f, 0.2f}, 0.23f, BEIGE.Shaded(0.9f)).Pitch(90).At(0, 0.215f, 0.075f);
    monitor.Quad({0.335f, 0.26f}, SLATE).At(0, 0.233f, -0.141f);
    monitor.Quad({0.31f, 0.235f}, engine::colors::WHITE).At(0, 0.233f, -0.143f).Slot(SCREEN_SLOT);
    monitor.Cylinder(0.01f, 0.012f, GREY, 6).Pitch(90).At(0.04f, 0.076f, -0.144f).Repeat(3, {0.032f, 0, 0});
    monitor.Quad({0.012f, 0.008f}, NEON_GREEN).At(0.15f, 0.076f, -0.142f).Glow();
    monitor.Quad({0.006f, 0.022f}, GREY).At(-0.16f, 0.076f, -0.142f).Repeat(6, {0.014f, 0, 0});
    monitor.Quad({0.055f, 0.055f}, YELLOW).Roll(-9).At(0.175f, 0.345f, -0.146f).TwoSided();
    return monitor;
}

Model Office() {
    Model monitor;
    monitor.Add(Screen({{0.46f, 0.27f}, 0.022f, SLATE})).At(0, 0.28f, 0);
    monitor.RoundedBox({0.22f, 0.016f, 0.17f}, 0.04f, SLATE, 2).On(0, 0, 0.04f);
    AddNeck(monitor, 0.28f, GREY);
    monitor.Quad({0.04f, 0.008f}, STEEL).At(0, 0.128f, 0);
    monitor.Quad({0.01f, 0.006f}, NEON_CYAN).At(0.21f, 0.128f, 0).Glow();
    return monitor;
}

Model Gaming() {
    Model monitor;
    monitor.Add(Screen({{0.58f, 0.33f}, 0.01f, CHARCOAL})).At(0, 0.32f, 0);
    monitor.Box({0.16f, 0.008f, 0.03f}, NEON_RED).At(0, 0.133f, 0.013f).Glow();
    AddNeck(monitor, 0.32f, CHARCOAL);
    AddSplayedFeet(monitor, 0.16f, RED);
    return monitor;
}

Model Curved() {
    Model monitor;
    monitor.Add(Screen({{0.72f, 0.37f}, 0.009f, WHITE, 28, [](float) { return NEON_CYAN; }})).At(0, 0.345f, 0);
    AddNeck(monitor, 0.345f, WHITE);
    AddSplayedFeet(monitor, 0.2f, STEEL);
    monitor.Quad({0.012f, 0.09f}, NEON_CYAN).At(0, 0.085f, 0.06f).Glow();
    return monitor;
}

Model UltraWide() {
    Model monitor;
    monitor.Add(Screen({{0.96f, 0.4f}, 0.008f, BLACK, 48, Rainbow})).At(0, 0.36f, 0);
    AddNeck(monitor, 0.36f, BLACK);
    AddSplayedFeet(monitor, 0.25f, BRASS);
    monitor.Ring(0.055f, 0.07f, NEON_MAGENTA).Pitch(90).At(0, 0.003f, 0.07f).Glow();

    // A light bar with a camera rides on top.
    monitor.Box({0.4f, 0.02f, 0.03f}, CHARCOAL).At(0, 0.585f, -0.02f);
    monitor.Quad({0.37f, 0.007f}, LAMPLIGHT).At(0, 0.581f, -0.036f).Glow();
    // Its underside, 0.593 - 0.025 = 0.568, is level with the top of the panel, 0.36 + 0.208, so
    // it rests there and carries the bar.
    monitor.Box({0.07f, 0.05f, 0.05f}, BLACK).At(0, 0.593f, 0.0f);
    monitor.Ring(0.004f, 0.009f, NEON_CYAN, 6).At(0, 0.606f, -0.026f).Glow();
    return monitor;
}

} // namespace

// `stars` must be from 1 to 5. The first call builds all five, and each later one returns a stored
// mesh.
MeshPtr MonitorModel(int stars) {
    static const MeshPtr MODELS[] = {Tube().Build(), Office().Build(), Gaming().Build(), Curved().Build(),
                                     UltraWide().Build()};
    return MODELS[stars - 1];
}

} // namespace content
