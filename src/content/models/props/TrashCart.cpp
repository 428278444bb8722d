/*
 * Builds the cart and its lid as separate meshes, so that the lid can turn on its own. The lid's
 * origin is its hinge: placed at CART_HINGE, its slab lies on the rim, whose top is at the same
 * height. Depth is derived from the hinge too, which keeps the hinge on the back edge.
 */
#include "content/models/Palette.h"
#include "content/models/kit/Model.h"
#include "content/models/props/WorkFurniture.h"

namespace content {

using namespace palette;

namespace {

constexpr float WIDTH = 0.98f;
constexpr float DEPTH = 2 * CART_HINGE.z;
constexpr float FLOOR = 0.17f;

/// Three arrows that chase each other.
Model RecyclingMark() {
    Model arrow;
    // The arc sweeps 80 of the 120 degrees that each arrow has. The head ends about 29 degrees
    // further on, which leaves a gap of some 11 before the next tail.
    arrow.Stroke(Arc({0, 0}, 0.1f, 80, 0, 4), 0.032f, WHITE);
    arrow.Polygon({{0.06f, 0.002f}, {0.14f, 0.002f}, {0.09f, -0.05f}}, WHITE);
    Model mark;
    mark.Add(arrow).Around(3, engine::FORWARD);
    return mark;
}

} // namespace

MeshPtr TrashCartModel() {
    constexpr float RIM = CART_HINGE.y;
    Model cart;
    cart.TaperedBox({WIDTH - 0.14f, DEPTH - 0.1f}, {WIDTH - 0.04f, DEPTH - 0.04f}, RIM - FLOOR - 0.03f,
                    GREEN.Shaded(0.75f))
        .FadeUp(GREEN)
        .On(0, FLOOR, 0);
    // The body is a solid block whose top is at RIM - 0.03. This black sheet just above it makes
    // the cart look hollow.
    cart.Quad({WIDTH - 0.06f, DEPTH - 0.06f}, BLACK).Pitch(90).At(0, RIM - 0.028f, 0);
    cart.BevelBox({WIDTH, 0.07f, 0.045f}, 0.01f, GREEN).At(0, RIM - 0.035f, DEPTH / 2 - 0.02f).MirrorZ();
    cart.BevelBox({0.045f, 0.07f, DEPTH}, 0.01f, GREEN).At(WIDTH / 2 - 0.02f, RIM - 0.035f, 0).MirrorX();
    cart.Box({0.05f, 0.68f, 0.03f}, GREEN.Shaded(0.85f)).Pitch(-2).At(0.33f, 0.56f, -0.27f).MirrorX().MirrorZ();
    // The wall leans out 0.03 over a height of 0.78, which is about 2.2 degrees. The mark takes
    // the same tilt to lie flat on it.
    cart.Add(RecyclingMark()).Pitch(-2.2f).At(0, 0.58f, -0.268f).Around(2);
    cart.Tube({{0.46f, 0.82f, -0.13f}, {0.53f, 0.82f, -0.13f}, {0.53f, 0.82f, 0.13f}, {0.46f, 0.82f, 0.13f}}, 0.014f,
              STEEL)
        .MirrorX();

    Model castor;
    castor.Cylinder(0.07f, 0.045f, BLACK, 10).Pitch(90).At(0, 0.07f, 0);
    castor.TaperedBox({0.04f, 0.062f}, {0.09f, 0.062f}, 0.12f, STEEL).On(0, 0.055f, 0);
    cart.Add(castor).At(0.33f, 0, 0.19f).MirrorX().MirrorZ();
    return cart.Build();
}

MeshPtr TrashCartLidModel() {
    Model lid;
    lid.BevelBox({WIDTH + 0.02f, 0.03f, DEPTH + 0.02f}, 0.01f, SLATE).On(0, 0, -DEPTH / 2);
    lid.TaperedBox({WIDTH - 0.06f, DEPTH - 0.06f}, {WIDTH - 0.16f, DEPTH - 0.2f}, 0.045f, SLATE)
        .On(0, 0.03f, -DEPTH / 2);
    lid.Box({0.05f, 0.015f, DEPTH - 0.24f}, CHARCOAL).On(-0.3f, 0.075f, -DEPTH / 2).Repeat(5, {0.15f, 0, 0});
    lid.BevelBox({0.26f, 0.025f, 0.06f}, 0.008f, YELLOW).On(0, 0.01f, -DEPTH - 0.02f);
    // Ribs on the underside, seen when the lid is open.
    lid.Box({0.04f, 0.012f, DEPTH - 0.1f}, GREY).On(-0.36f, -0.012f, -DEPTH / 2).Repeat(5, {0.18f, 0, 0});
    lid.Cylinder(0.022f, 0.12f, CHARCOAL, 6).Roll(90).At(0.3f, 0.005f, 0.005f).MirrorX();
    return lid.Build();
}

} // namespace content
