/*
 * Hairstyles, a beard and hats are built from lofts and simple solids and added to the figure's
 * head, in the head's own coordinates. Most styles cut the shared scalp along a hairline, then add
 * locks or other pieces that overlap it. The hats first lay down a band of hair, then assemble
 * their parts in a model of their own so that these tilt as one.
 */
#include "content/models/people/Hair.h"

#include "content/models/Palette.h"

namespace content {
namespace {

/// Hair shows more of its facets than skin does.
constexpr float CREASE = 50;

/// Hairlines, from the forehead round to the nape.
const std::vector<float> SHORT_BACK_AND_SIDES{0.095f, 0.098f, 0.085f, -0.02f, 0.018f, -0.04f, -0.09f, -0.105f, -0.11f};
// Nine heights serve the scalp's 16 sides: one every 22.5 degrees from front to back, with the
// fifth at the side, and the rest mirrored. Changing the number of sides means changing these
// lists.
const std::vector<float> CENTRE_PARTING{0.122f, 0.095f, 0.06f, 0, 0.012f, -0.05f, -0.09f, -0.105f, -0.11f};

// The last section is a point, which closes the crown; the bottom stays open.
Loft Scalp() {
    return {{{-0.11f, 0.122f, 0.125f},
             {-0.04f, 0.158f, 0.158f},
             {0.06f, 0.164f, 0.163f},
             {0.128f, 0.134f, 0.14f},
             {0.172f, 0.076f, 0.082f},
             {0.186f, 0}},
            16};
}

/// A lock that narrows from its root to a point.
void AddLock(Model& head, Vec3 root, Vec3 tip, float radius, Color color) {
    // The loft grows along y, so it is pitched to lie along z, then turned toward the tip and
    // moved to the root. Root and tip must differ, since the line between them gives the
    // direction. The root end is open, so roots belong at or under the scalp's surface.
    const float length = glm::distance(root, tip);
    Loft({{0, radius * 0.8f}, {length * 0.45f, radius}, {length, 0}}, 4)
        .Draw(head, color)
        .Pitch(90)
        .Turn(engine::ToEuler(engine::LookRotation(tip - root)))
        .At(root);
}

void AddHairUnderHat(Figure& figure, Color color) {
    // Stopping at 0.06 keeps the crown from poking through a hat. The forehead heights of 0.085 to
    // 0.098 lie above that and are held to the band's top, so no wall of hair rises in front.
    Scalp().Between(-0.11f, 0.06f).DrawAbove(figure.head, SHORT_BACK_AND_SIDES, color);
}

} // namespace

void AddSpikyHair(Figure& figure, Color color) {
    Scalp().DrawAbove(figure.head, SHORT_BACK_AND_SIDES, color).Smooth(CREASE);
    const Color lit = color.Shaded(1.08f);
    AddLock(figure.head, {0, 0.12f, 0.08f}, {0.015f, 0.225f, 0.19f}, 0.055f, lit);
    AddLock(figure.head, {0.055f, 0.11f, 0.075f}, {0.11f, 0.195f, 0.165f}, 0.048f, lit);
    AddLock(figure.head, {-0.055f, 0.11f, 0.075f}, {-0.095f, 0.205f, 0.165f}, 0.048f, lit);
    AddLock(figure.head, {0.03f, 0.13f, -0.06f}, {0.06f, 0.225f, -0.14f}, 0.05f, color);
    AddLock(figure.head, {-0.04f, 0.12f, -0.07f}, {-0.08f, 0.195f, -0.16f}, 0.05f, color);
}

void AddSweptHair(Figure& figure, Color color) {
    // Sixteen heights go all the way round, so this hairline is lopsided: 0.118 just to the +x
    // side of the front but 0.062 on the other, the side that the two biggest locks sweep toward.
    Scalp()
        .DrawAbove(figure.head,
                   {0.08f, 0.118f, 0.075f, -0.03f, 0.018f, -0.04f, -0.09f, -0.105f, -0.11f, -0.105f, -0.09f, -0.04f,
                    0.018f, -0.03f, 0.04f, 0.062f},
                   color)
        .Smooth(CREASE);
    const Color lit = color.Shaded(1.25f);
    AddLock(figure.head, {0.06f, 0.145f, 0.1f}, {-0.135f, 0.06f, 0.14f}, 0.05f, lit);
    AddLock(figure.head, {0.05f, 0.165f, 0.04f}, {-0.18f, 0.115f, 0.07f}, 0.055f, lit);
    AddLock(figure.head, {0.06f, 0.145f, 0.08f}, {0.17f, 0.06f, 0.08f}, 0.04f, lit);
    AddLock(figure.head, {0, 0.16f, -0.06f}, {0.02f, 0.225f, -0.13f}, 0.028f, color);
}

void AddBob(Figure& figure, Color color, Color tips) {
    // Hangs lower than the scalp, to -0.16, and so needs a form of its own. The edge drops from
    // 0.04 to -0.16 between 45 and 67.5 degrees to frame the face, then zigzags by about a
    // centimetre.
    const Loft bob({{-0.16f, 0.15f, 0.145f, -0.005f},
                    {-0.1f, 0.178f, 0.168f, -0.005f},
                    {0.06f, 0.168f, 0.166f},
                    {0.128f, 0.136f, 0.142f},
                    {0.172f, 0.076f, 0.082f},
                    {0.186f, 0}},
                   16);
    bob.DrawAbove(figure.head, {0.052f, 0.072f, 0.04f, -0.16f, -0.15f, -0.16f, -0.145f, -0.16f, -0.15f}, tips)
        .FadeUp(color)
        .Smooth(CREASE);
}

void AddPuffs(Figure& figure, Color color) {
    Scalp().DrawAbove(figure.head, CENTRE_PARTING, color).Smooth(CREASE);
    figure.head.Sphere(0.088f, color, 10)
        .Smooth()
        .FadeUp(color.Shaded(1.5f))
        .Roll(-40)
        .At(0.155f, 0.188f, -0.02f)
        .MirrorX();
    // The tie shares the puff's roll and sits about 8.7 cm from its centre along that tilted axis,
    // just where the ball of radius 8.8 cm ends.
    Loft({{-0.01f, 0.072f}, {0.035f, 0.074f}}, 8)
        .Draw(figure.head, palette::PINK)
        .Roll(-40)
        .At(0.1f, 0.121f, -0.02f)
        .MirrorX();
}

void AddBun(Figure& figure, Color color) {
    // The swelling moves the sides out by 6 mm and the crown up to 0.192. The bun reaches down to
    // about 0.139, so it sinks into the hair without a gap.
    Scalp().Swollen(0.006f).DrawAbove(figure.head, CENTRE_PARTING, color).Smooth(CREASE);
    figure.head.Ellipsoid({0.078f, 0.066f, 0.078f}, color.Shaded(0.92f), 8).Smooth(CREASE).At(0, 0.205f, -0.07f);
    figure.head.Rod({-0.12f, 0.19f, -0.06f}, {0.12f, 0.25f, -0.07f}, 0.006f, palette::RED, 3);
}

void AddPonytail(Figure& figure, Color color, Color tie) {
    Scalp().DrawAbove(figure.head, CENTRE_PARTING, color).Smooth(CREASE);
    // Both ends are points, so the tail is closed, and the changing z bends it away behind the
    // head.
    Loft({{-0.2f, 0, 0, -0.21f},
          {-0.09f, 0.04f, 0.035f, -0.24f},
          {0.04f, 0.062f, 0.052f, -0.25f},
          {0.135f, 0.046f, 0.055f, -0.205f},
          {0.17f, 0, 0, -0.17f}},
         6)
        .Draw(figure.head, color);
    // A plain ring is open at both ends, so its inside must be drawn too.
    Loft({{0, 0.046f}, {0.03f, 0.046f}}, 6).Draw(figure.head, tie).TwoSided().Pitch(-65).At(0, 0.115f, -0.135f);
    AddLock(figure.head, {0.005f, 0.14f, 0.118f}, {0.145f, 0.03f, 0.11f}, 0.036f, color.Shaded(1.1f));
}

void AddBeard(Figure& figure, Color color) {
    const Loft jaw({{-0.2f, 0, 0, 0.06f},
                    {-0.175f, 0.08f, 0.08f, 0.04f},
                    {-0.115f, 0.128f, 0.127f, 0.016f},
                    {-0.06f, 0.153f, 0.15f, 0.004f},
                    {0.02f, 0.157f, 0.152f}},
                   12);
    // Seven heights serve 12 sides, one every 30 degrees. The edge climbs to 0.02 at the side and
    // drops to -0.175 behind, leaving only the lowest 2.5 cm there.
    jaw.DrawBelow(figure.head, {-0.056f, -0.066f, -0.04f, 0.02f, -0.11f, -0.175f, -0.175f}, color).Smooth(CREASE);
}

void AddBeanie(Figure& figure, Color color, Color hair) {
    AddHairUnderHat(figure, hair);
    Model hat;
    Loft({{0.1f, 0.152f}, {0.16f, 0.128f}, {0.205f, 0.075f}, {0.22f, 0}}, 12).Draw(hat, color).Smooth(25);
    // The first and last pairs of sections are 4 mm apart in height but differ in width, which
    // gives the brim thick lips.
    Loft({{0.052f, 0.13f}, {0.056f, 0.172f}, {0.112f, 0.168f}, {0.116f, 0.14f}}, 12).Draw(hat, color.Shaded(0.85f));
    hat.Sphere(0.042f, palette::CREAM, 8).Smooth().At(0, 0.24f, 0);
    figure.head.Add(hat).Pitch(-10).At(0, -0.004f, 0.008f);
}

void AddCap(Figure& figure, Color color, Color peak, Color hair) {
    AddHairUnderHat(figure, hair);
    const Loft crown({{0.05f, 0.176f}, {0.11f, 0.162f}, {0.165f, 0.105f}, {0.19f, 0}}, 12);
    Model hat;
    crown.Draw(hat, color);
    // Leaving out the crown's tip keeps the panel from narrowing to a point. Its 60 degrees make
    // two columns that match the crown's 30 degree facets, and the badge's greater lift puts it on
    // top.
    crown.Between(0.05f, 0.165f).Panel(hat, -30, 30, palette::WHITE, 0.002f);
    crown.Patch(hat, Oval({0, 0.11f}, {0.026f, 0.024f}), color, 0.008f);
    // The stretch comes before the pitch, while y is still the direction that will point forward,
    // so it lengthens the peak.
    hat.Extrude(Arc({0, 0}, 0.135f, -10, 190, 6), 0.014f, peak).Scale({1, 1.15f, 1}).Pitch(88).At(0, 0.058f, 0.115f);
    figure.head.Add(hat).Yaw(14).Pitch(-11).At(0, 0, 0.006f);
}

} // namespace content
