/*
 * Adds worn things to a figure's head and chest. Pieces that must follow a curve are laid on a
 * loft, while solid ones are made about the origin and then turned and placed. Mirroring comes
 * last, so that one side, already in position, serves for both.
 */
#include "content/models/people/Accessories.h"

#include "content/models/people/Face.h"

namespace content {
namespace {

void AddGlasses(Figure& figure, std::vector<Vec2> rim, Color color) {
    // The rims are printed on a curve of their own, 0.165 deep against the skull's 0.145 at its
    // deepest, which holds them about 2 cm clear of the face.
    const Loft lenses({{-0.1f, 0.2f, 0.165f}, {0.1f, 0.2f, 0.165f}}, 12);
    // Repeating the first point closes the outline, so the rim must not be empty.
    rim.push_back(rim.front());
    Model flat;
    flat.Stroke(rim, 0.008f, color).MirrorX();
    flat.Stroke({{-0.018f, 0.008f}, {0.018f, 0.008f}}, 0.008f, color);
    lenses.Print(figure.head, flat, 0).TwoSided();
    figure.head
        .Tube({lenses.Front({EYE_X + 0.042f, 0.01f}), {0.142f, 0.012f, 0.09f}, {0.16f, 0.01f, 0}}, 0.005f, color, 3)
        .MirrorX();
}

} // namespace

void AddRoundGlasses(Figure& figure, Color color) {
    AddGlasses(figure, Oval({EYE_X + 0.003f, -0.002f}, Vec2(0.042f), 10), color);
}

void AddSquareGlasses(Figure& figure, Color color) {
    AddGlasses(
        figure,
        {{0.018f, 0.034f}, {0.102f, 0.036f}, {0.1f, -0.022f}, {0.088f, -0.036f}, {0.032f, -0.036f}, {0.02f, -0.022f}},
        color);
}

void AddHeadphones(Figure& figure, Color color, Color light) {
    figure.head.Tube(Upright(Arc({0, 0.005f}, 0.193f, 0, 180, 6)), 0.013f, color).Scale({1, 1, 1.7f}).Smooth();
    Model cup;
    Loft({{0, 0.055f}, {0.04f, 0.064f}, {0.062f, 0.046f}}, 8).Draw(cup, color);
    Loft({{0.062f, 0.046f}, {0.068f, 0}}, 8).Draw(cup, light).Glow();
    // The cup is lofted up along y. The roll points it out along +x while it is still at the
    // origin, and only then does it move to the ear.
    figure.head.Add(cup).Roll(-90).At(0.143f, -0.02f, 0).MirrorX();
}

void AddCatEars(Figure& figure, Color color, Color light) {
    Model ear;
    ear.Extrude({{-0.048f, 0}, {0, 0.085f}, {0.048f, 0}}, 0.026f, color);
    ear.Polygon({{-0.027f, 0.014f}, {0, 0.062f}, {0.027f, 0.014f}}, light).Yaw(180).At(0, 0, 0.015f).Glow();
    // Here the move comes before the roll, so the ear swings about the middle of the skull and
    // leans outwards as it goes: from 0.19 straight up to about x 0.10, y 0.16.
    figure.head.Add(ear).At(0, 0.19f, 0).Roll(-33).MirrorX();
}

void AddEarrings(Figure& figure, Color color) {
    figure.head.Ring(0.018f, 0.027f, color, 7).TwoSided().Yaw(-30).At(0.16f, -0.078f, 0.005f).Glow(0.3f).MirrorX();
}

void AddBackpack(Figure& figure, Color color) {
    // Measured from the chest's depth, so that a deeper build pushes the pack further back.
    const float back = -figure.physique.chestDepth;
    figure.chest.BevelBox({0.23f, 0.28f, 0.1f}, 0.035f, color).Smooth().At(0, 0.2f, back - 0.02f);
    figure.chest.Box({0.15f, 0.09f, 0.02f}, color.Shaded(0.75f)).At(0, 0.15f, back - 0.072f);
    const Loft straps = figure.trunk.Between(0.13f, 0.385f);
    straps.Panel(figure.chest, 36, 52, color, 0.007f).MirrorX();
}

} // namespace content
