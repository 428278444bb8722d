/*
 * Builds the five mice, one per star grade. Grade 1 is a plain box that stands on the table; the
 * others get a pad, and their parts are raised by PAD_HEIGHT or placed to match it. The helpers
 * rely on the fixed size and place of the body that AddBody makes, so a change there means moving
 * the trim and the underglow as well.
 */
#include "content/models/Palette.h"
#include "content/models/components/ComponentModels.h"
#include "content/models/kit/Model.h"

namespace content {

using namespace palette;

namespace {

constexpr float PAD_HEIGHT = 0.005f;

void AddPad(Model& mouse, Vec2 size, Color cloth, Color hem, float hemGlow) {
    // The hem is 7 mm wider on each side and 1 mm lower than the cloth, so only a border of it
    // shows. Both go without their undersides, which lie on the table.
    mouse.RoundedBox({size.x, PAD_HEIGHT - 0.001f, size.y}, 0.02f, hem).Without(-engine::UP).On(0, 0, 0).Glow(hemGlow);
    mouse.RoundedBox({size.x - 0.014f, PAD_HEIGHT, size.y - 0.014f}, 0.016f, cloth).Without(-engine::UP).On(0, 0, 0);
}

/// The rounded body with its two buttons and the wheel between them.
void AddBody(Model& mouse, Color shell, Color buttons, Color wheel, float wheelGlow) {
    // The profile is drawn in units of 1 and then scaled to metres, which also makes it oval:
    // 0.074 wide, 0.038 high and 0.128 long.
    mouse.Lathe({{0.92f, 0}, {1, 0.3f}, {0.85f, 0.68f}, {0.48f, 0.94f}, {0, 1}}, shell, 10)
        .Scale({0.037f, 0.038f, 0.064f})
        .Smooth()
        .At(0, PAD_HEIGHT, 0);
    mouse.TaperedBox({0.026f, 0.056f}, {0.021f, 0.05f}, 0.014f, buttons, {-0.002f, 0})
        .Pitch(17)
        .At(0.0155f, 0.03f, 0.036f)
        .MirrorX();
    mouse.Cylinder(0.011f, 0.007f, wheel, 6).Roll(90).At(0, 0.034f, 0.036f).Glow(wheelGlow);
}

void AddCable(Model& mouse, Color color) {
    // Crosses the pad at 0.008, where its radius of 0.003 brings it just down to the cloth, and
    // drops lower beyond the edge.
    mouse.Tube({{0, 0.012f, 0.05f}, {0.004f, 0.008f, 0.09f}, {-0.025f, 0.008f, 0.12f}, {-0.015f, 0.004f, 0.155f}},
               0.003f, color, 3);
}

/// Thumb buttons, and a badge on the back.
void AddGamingTrim(Model& mouse, Color light) {
    mouse.Box({0.006f, 0.007f, 0.015f}, light).At(-0.035f, 0.023f, -0.008f).Repeat(2, {0, 0, 0.019f}).Glow();
    mouse.Disc(0.01f, light, 4).Pitch(72).At(0, 0.0435f, -0.021f).Glow();
}

void AddUnderglow(Model& mouse, Color light) {
    // A disc of radius 1, scaled to an oval 2 to 3 mm larger than the body so that its rim shows.
    // The height keeps a scale of 1.
    mouse.Cylinder(1, 0.005f, light, 10).Scale({0.039f, 1, 0.067f}).On(0, PAD_HEIGHT + 0.002f, 0).Glow();
}

Model Ball() {
    Model mouse;
    mouse.BevelBox({0.066f, 0.034f, 0.105f}, 0.009f, BEIGE).On(0, 0, 0);
    mouse.Box({0.023f, 0.006f, 0.036f}, GREY).At(0.013f, 0.033f, 0.026f).MirrorX();
    AddCable(mouse, BEIGE);
    return mouse;
}

Model Optical() {
    Model mouse;
    AddPad(mouse, {0.16f, 0.18f}, BLUE, BLUE.Shaded(0.7f), 0);
    AddBody(mouse, SLATE, STEEL, BLACK, 0);
    AddCable(mouse, CHARCOAL);
    return mouse;
}

Model Gaming() {
    Model mouse;
    AddPad(mouse, {0.18f, 0.2f}, SLATE, RED, 0.3f);
    AddBody(mouse, CHARCOAL, RED, NEON_RED, 1);
    AddGamingTrim(mouse, NEON_RED);
    AddCable(mouse, RED);
    return mouse;
}

Model Wireless() {
    Model mouse;
    AddPad(mouse, {0.19f, 0.21f}, INDIGO_DARK, NEON_CYAN, 1);
    AddBody(mouse, WHITE, WHITE, NEON_CYAN, 1);
    AddGamingTrim(mouse, NEON_CYAN);
    AddUnderglow(mouse, NEON_CYAN);
    return mouse;
}

Model Champion() {
    Model mouse;
    AddPad(mouse, {0.2f, 0.23f}, NIGHT, NEON_MAGENTA, 1);
    mouse.Ring(0.076f, 0.081f, NEON_VIOLET, 6).Pitch(90).Yaw(30).At(0, PAD_HEIGHT + 0.001f, 0).Glow();
    AddBody(mouse, CHARCOAL, BRASS, NEON_CYAN, 1);
    AddGamingTrim(mouse, NEON_MAGENTA);
    AddUnderglow(mouse, NEON_CYAN);
    mouse.TaperedBox({0.03f, 0.075f}, {0.006f, 0.05f}, 0.014f, BRASS, {-0.01f, 0})
        .On(0.04f, PAD_HEIGHT, -0.005f)
        .MirrorX();
    return mouse;
}

} // namespace

// `stars` must be from 1 to 5. The five meshes are built once, on the first call.
MeshPtr MouseModel(int stars) {
    static const MeshPtr MODELS[] = {Ball().Build(), Optical().Build(), Gaming().Build(), Wireless().Build(),
                                     Champion().Build()};
    return MODELS[stars - 1];
}

} // namespace content
