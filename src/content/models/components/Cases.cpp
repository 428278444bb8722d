/*
 * Builds the five PC cases, one per star grade, and hands out the finished meshes. Grades 1 and 2
 * start from a closed box and put details on its front; grades 3 to 5 fill in a Showcase, from
 * which one routine makes a glazed tower with hardware and fans. Fronts look along -z and the left
 * side is at -x. Flat details float a millimetre or two off the surface behind them, since two
 * faces in one plane would flicker. Transforms on a shape take effect in the order they are
 * written.
 */
#include "content/models/components/ComponentModels.h"
#include "content/models/components/Rainbow.h"
#include "content/models/kit/Model.h"

namespace content {

using namespace palette;

namespace {

// Both kinds of tower are raised by this much to stand on their feet. SHEET is the thickness of a
// glass tower's right and back walls.
constexpr float FOOT_HEIGHT = 0.014f;
constexpr float SHEET = 0.014f;

/// Faces -z.
Model Fan(float radius, Color light) {
    Model fan;
    fan.Ring(radius * 0.82f, radius, light, 10).Glow();
    fan.Polygon({{0, 0}, {radius * 0.2f, radius * 0.74f}, {radius * 0.62f, radius * 0.45f}}, light.Shaded(0.55f))
        .Around(5, engine::FORWARD)
        .Glow(0.8f);
    fan.Disc(radius * 0.25f, BLACK, 6).At(0, 0, -0.002f);
    return fan;
}

void AddFeet(Model& pc, Vec3 size) {
    pc.Box({size.x * 0.85f, FOOT_HEIGHT, 0.04f}, BLACK).On(0, 0, size.z * 0.36f).MirrorZ();
}

/// A closed tower with vents in its left side. Its front is at z = -size.z / 2.
Model PlainTower(Vec3 size, Color color) {
    Model pc;
    AddFeet(pc, size);
    pc.BevelBox(size, 0.008f, color).On(0, FOOT_HEIGHT, 0);
    pc.Quad({0.13f, 0.007f}, color.Shaded(0.45f))
        .Yaw(90)
        .At(-size.x / 2 - 0.001f, size.y * 0.45f, 0.05f)
        .Repeat(6, {0, 0.018f, 0});
    return pc;
}

struct Showcase {
    Vec3 size;
    Color shell;
    int fans;
    // Maps a place from 0 to 1 along a gradient to a colour. It is a plain function pointer, so a
    // lambda given here cannot capture anything.
    Color (*light)(float along);
};

/// What is seen through the left pane: main board, cooler, memory and graphics card.
void AddHardware(Model& pc, const Showcase& look) {
    const Vec3 size = look.size;
    // The inner face of the right wall. The parts below are placed back from it, so they keep
    // their distance to the wall when a case gets wider.
    const float wall = size.x / 2 - SHEET;
    pc.Quad({size.z - 2 * SHEET, size.y - SHEET}, look.light(0.4f).Shaded(0.3f))
        .Yaw(90)
        .At(wall - 0.001f, size.y / 2, 0)
        .FadeUp(look.light(0).Shaded(0.14f))
        .Glow();
    pc.Box({0.01f, size.y * 0.6f, size.z * 0.58f}, CHARCOAL).At(wall - 0.006f, size.y * 0.6f, size.z * 0.13f);

    const Vec3 cooler{wall - 0.05f, size.y * 0.72f, size.z * 0.2f};
    pc.Box({0.09f, 0.105f, 0.105f}, SLATE).At(cooler);
    pc.Add(Fan(0.048f, look.light(0.6f))).Yaw(90).At(cooler - Vec3(0.047f, 0, 0));
    pc.Box({0.04f, 0.1f, 0.007f}, look.light(0.9f))
        .At(cooler + Vec3(0.02f, 0, -0.08f))
        .Repeat(2, {0, 0, -0.018f})
        .Glow();

    const Vec3 card{wall - 0.07f, size.y * 0.42f, size.z * 0.1f};
    pc.Box({0.13f, 0.045f, size.z * 0.62f}, GREY).At(card);
    pc.Quad({size.z * 0.5f, 0.012f}, look.light(0.2f)).Yaw(90).At(card - Vec3(0.066f, 0, 0)).Glow();
}

/// A tower with panes in its left side and its front, and a column of fans behind the front one.
Model GlassTower(const Showcase& look) {
    const Vec3 half = look.size / 2.0f;
    const float height = look.size.y;
    const float floor = height * 0.17f;

    Model body;
    body.BevelBox({look.size.x, floor, look.size.z}, 0.006f, look.shell).On(0, 0, 0);
    body.BevelBox({look.size.x, 0.026f, look.size.z}, 0.006f, look.shell).On(0, height - 0.026f, 0);
    // Right wall, back wall and the slim post where the two panes meet. Each runs 6 mm into the
    // plinth and the lid, as deep as their bevels, so that no slit shows at the joints.
    body.Span({half.x - SHEET, floor - 0.006f, -half.z}, {half.x, height - 0.02f, half.z}, look.shell);
    body.Span({-half.x, floor - 0.006f, half.z - SHEET}, {half.x - SHEET, height - 0.02f, half.z}, look.shell);
    body.Span({-half.x, floor - 0.006f, -half.z}, {0.01f - half.x, height - 0.02f, 0.01f - half.z}, look.shell);
    body.Quad({look.size.x * 0.65f, 0.012f}, BLACK).Pitch(90).At(0, height + 0.001f, -0.08f).Repeat(8, {0, 0, 0.028f});
    body.Ring(0.007f, 0.011f, look.light(0), 8).At(half.x * 0.55f, floor / 2, -half.z - 0.001f).Glow();
    body.Quad({0.016f, 0.007f}, BLACK).At(-half.x * 0.6f, floor / 2, -half.z - 0.001f).Repeat(2, {0.026f, 0, 0});
    AddHardware(body, look);

    const float window = height - floor - 0.026f;
    // The height that each fan gets, so `fans` must not be 0. Gaming has 2 fans in a window of
    // 0.314 m, which gives 0.157 m each.
    const float pitch = window / static_cast<float>(look.fans);
    body.Span({0.03f - half.x, floor, 0.022f - half.z}, {half.x - SHEET, floor + window, 0.04f - half.z}, BLACK);
    for (int i = 0; i < look.fans; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(look.fans);
        // The tighter of two limits sets the radius. Gaming gets 0.068 from its width, as 0.157 *
        // 0.46 would be 0.072; Frosty, with three fans, gets 0.055 from the height. `1 - along`
        // makes the gradient run from the top down.
        body.Add(Fan(glm::min(pitch * 0.46f, half.x * 0.68f), look.light(1 - along)))
            .At(0.006f, floor + along * window, 0.02f - half.z);
    }

    body.Quad({look.size.z, window}, GLASS).Yaw(90).At(0.002f - half.x, floor + window / 2, 0).Slot(GLASS_SLOT);
    body.Quad({look.size.x, window}, GLASS).At(0, floor + window / 2, 0.002f - half.z).Slot(GLASS_SLOT);

    Model pc;
    AddFeet(pc, look.size);
    pc.Add(body).At(0, FOOT_HEIGHT, 0);
    return pc;
}

/// A line of light along the left side and the front, at that height.
void AddLightBand(Model& pc, Vec3 size, float height, Color color) {
    // The height counts from the ground, feet included. Each strip stops 7 mm short of the
    // corners.
    pc.Quad({size.z - 0.014f, 0.008f}, color).Yaw(90).At(-size.x / 2 - 0.001f, height, 0).Glow();
    pc.Quad({size.x - 0.014f, 0.008f}, color).At(0, height, -size.z / 2 - 0.001f).Glow();
}

Model Beige() {
    // One millimetre in front of the shell, whose front is at -0.34 / 2 = -0.17. It has to change
    // together with the depth below.
    constexpr float FRONT = -0.171f;
    Model pc = PlainTower({0.18f, 0.35f, 0.34f}, BEIGE);
    pc.Box({0.145f, 0.036f, 0.008f}, CREAM).At(0, 0.325f, FRONT).Repeat(2, {0, -0.044f, 0});
    pc.Quad({0.115f, 0.004f}, SLATE).At(0, 0.328f, FRONT - 0.005f);
    pc.Quad({0.09f, 0.007f}, BLACK).At(0, 0.235f, FRONT);
    pc.Cylinder(0.015f, 0.01f, GREY).Pitch(90).At(0.035f, 0.17f, FRONT);
    pc.Quad({0.045f, 0.026f}, BLACK).At(-0.03f, 0.17f, FRONT);
    pc.Text("66", 0.016f, NEON_GREEN).At(-0.03f, 0.17f, FRONT - 0.002f).Glow();
    pc.Quad({0.13f, 0.005f}, GREY).At(0, 0.045f, FRONT).Repeat(5, {0, 0.016f, 0});
    pc.Quad({0.13f, 0.03f}, STEEL).Roll(32).Yaw(90).At(-0.092f, 0.1f, -0.08f); // a strip of tape holds the side on
    return pc;
}

Model Office() {
    constexpr float FRONT = -0.181f;
    Model pc = PlainTower({0.18f, 0.38f, 0.36f}, SLATE);
    pc.Box({0.15f, 0.35f, 0.008f}, CHARCOAL).At(0, 0.204f, FRONT);
    pc.Box({0.152f, 0.03f, 0.012f}, STEEL).At(0, 0.28f, FRONT);
    pc.Disc(0.009f, SKY, 8).At(0.045f, 0.28f, FRONT - 0.007f).Glow();
    pc.Quad({0.016f, 0.007f}, BLACK).At(-0.05f, 0.28f, FRONT - 0.007f).Repeat(2, {0.026f, 0, 0});
    pc.Quad({0.125f, 0.02f}, BLACK).At(0, 0.34f, FRONT - 0.005f);
    pc.Quad({0.008f, 0.19f}, BLACK).At(-0.054f, 0.145f, FRONT - 0.005f).Repeat(7, {0.018f, 0, 0});
    return pc;
}

Model Gaming() {
    return GlassTower({{0.2f, 0.41f, 0.38f}, CHARCOAL, 2, [](float) { return NEON_RED; }});
}

Model Frosty() {
    constexpr Vec3 SIZE{0.215f, 0.46f, 0.4f};
    Model pc = GlassTower({SIZE, WHITE, 3, [](float along) { return engine::Lerp(NEON_CYAN, SKY, along); }});
    AddLightBand(pc, SIZE, 0.028f, NEON_CYAN);
    return pc;
}

Model LiquidCooled() {
    constexpr Vec3 SIZE{0.24f, 0.53f, 0.43f};
    Model pc = GlassTower({SIZE, BLACK, 3, Rainbow});
    AddLightBand(pc, SIZE, 0.028f, NEON_MAGENTA);
    AddLightBand(pc, SIZE, SIZE.y + 0.001f, NEON_CYAN);
    // The tube below starts at the top of this cylinder, 0.1 + 0.17 = 0.27, and ends 0.02 from its
    // axis, within the radius of 0.026, so the loop looks closed.
    pc.Cylinder(0.026f, 0.17f, NEON_MAGENTA, 6).On(-0.06f, 0.1f, -0.12f).FadeUp(NEON_VIOLET).Glow();
    pc.Tube({{-0.06f, 0.27f, -0.12f},
             {-0.06f, 0.48f, -0.12f},
             {-0.06f, 0.48f, 0.17f},
             {-0.06f, 0.15f, 0.17f},
             {-0.06f, 0.15f, -0.1f}},
            0.007f, NEON_CYAN)
        .Glow();
    pc.Text("Z9", 0.036f, BRASS).Yaw(90).At(-SIZE.x / 2 - 0.002f, 0.066f, 0.14f).Glow(0.5f);
    return pc;
}

} // namespace

// `stars` must be from 1 to 5, as it becomes an index without a check. All five cases are built on
// the first call and kept; later calls only look one up.
MeshPtr CaseModel(int stars) {
    static const MeshPtr MODELS[] = {Beige().Build(), Office().Build(), Gaming().Build(), Frosty().Build(),
                                     LiquidCooled().Build()};
    return MODELS[stars - 1];
}

} // namespace content
