/*
 * Dresses a figure with lofts about its trunk and joints, and lays trims over them. The garment
 * functions put together a few shared pieces: bodice, sleeves, collar, seat and limbs. Most sizes
 * follow the physique, so one garment fits every build. Pieces that overlap on the trunk are kept
 * apart by multiples of `LAYER`, and the one on top needs the larger lift. Limbs are modelled
 * once, and `Figure::Build` makes the other side.
 */
#include "content/models/people/Clothes.h"

#include "content/models/Palette.h"

#include <utility>

namespace content {
namespace {

using namespace skeleton;

// Heights on the trunk.
constexpr float HEM = -0.065f;
constexpr float WAISTBAND = -0.025f;
// `HEM` and `COLLAR` are the two ends of the trunk loft in `Figure.cpp`, -0.065 and 0.415, and
// must change with it.
constexpr float COLLAR = 0.415f;
/// Metres that a layer of cloth lies off the one below.
constexpr float LAYER = 0.003f;

constexpr int ARM_SIDES = 7;
constexpr int LEG_SIDES = 8;

/// Hangs from a dome about its joint, which keeps the joint closed however far it bends.
Loft Limb(float length, float top, float bottom, int sides) {
    // The rings run upwards with the joint at 0. The first has no width and closes the end a
    // millimetre further down. The ring at 0.68 and 0.72 lies almost on a sphere of radius `top`,
    // as the two squares add up to 0.98; this makes the dome round.
    return {{{-length - 0.001f, 0}, {-length, bottom}, {0, top}, {top * 0.68f, top * 0.72f}, {top, 0}}, sides};
}

/// Paints a loft in one colour up to a height and in another above it.
void DrawTwoTone(Model& model, const Loft& loft, Color lower, float height, Color upper) {
    // -1 and 1 lie beyond the ends of the lofts used here, and so mean the very bottom and the
    // very top.
    loft.Between(-1, height).Draw(model, lower);
    loft.Between(height, 1).Draw(model, upper);
}

void AddLongSleeves(Figure& figure, Color color, Color cuffs) {
    const float girth = figure.physique.limbs;
    Limb(UPPER_ARM_LENGTH, 0.058f * girth, 0.049f * girth, ARM_SIDES).Draw(figure.upperArm, color);
    // A height 3 cm above the wrist, negative because the forearm hangs down from its joint;
    // `Limb` wants a length, hence the minus below.
    constexpr float CUFF = 0.03f - FOREARM_LENGTH;
    Limb(-CUFF, 0.05f * girth, 0.044f * girth, ARM_SIDES).Draw(figure.forearm, color);
    // The cuff has one size for all builds. At 0.037 it still fits inside the sleeve's end, which
    // is 0.0405 for limbs of 0.92.
    Loft({{-FOREARM_LENGTH - 0.004f, 0}, {-FOREARM_LENGTH, 0.035f}, {CUFF, 0.037f}}, ARM_SIDES)
        .Draw(figure.forearm, cuffs);
}

void AddShortSleeves(Figure& figure, Color color) {
    const float girth = figure.physique.limbs;
    Limb(0.13f, 0.058f * girth, 0.056f * girth, ARM_SIDES).Draw(figure.upperArm, color);
    // The bare arm starts at -0.1, 3 cm up inside the sleeve that ends at -0.13, so no gap shows
    // at the edge.
    Limb(UPPER_ARM_LENGTH, 0.047f * girth, 0.04f * girth, ARM_SIDES)
        .Between(-1, -0.1f)
        .Draw(figure.upperArm, figure.skin);
    // The wrist isn't scaled by girth, because the hand it meets is the same size on every figure.
    Limb(FOREARM_LENGTH, 0.042f * girth, 0.029f, ARM_SIDES).Draw(figure.forearm, figure.skin);
}

void AddCollar(Figure& figure, Color color, float height) {
    const float neck = 0.052f * figure.physique.limbs;
    // The trunk's half width at that height, two layers out, so that the collar's foot reaches the
    // shoulders of any build.
    const float shoulder = figure.trunk.Around(90, 0.396f, 2 * LAYER).x;
    // The last ring turns inwards at the height of the one before. For limbs of 1 it goes from
    // 0.061 to 0.04, inside the neck's roughly 0.05, and leaves no gap around the throat.
    Loft({{0.393f, shoulder, neck + 0.02f, -0.003f},
          {0.412f + height, neck + 0.015f, neck + 0.009f},
          {0.412f + height, neck - 0.012f}},
         12)
        .Draw(figure.chest, color);
}

/// The trunk of a garment, with its waistband.
void AddBodice(Figure& figure, Color color, Color waistband) {
    DrawTwoTone(figure.chest, figure.trunk, waistband, WAISTBAND, color);
}

void AddSeat(Figure& figure, Color color) {
    const float width = figure.physique.hips;
    // The widest ring is 4 mm inside the hips and the trunk's hem 6 mm outside them, so the seat
    // stays a centimetre within the top.
    Loft({{-0.081f, 0},
          {-0.08f, width * 0.62f, 0.062f, -0.004f},
          {0.015f, width - 0.004f, 0.098f, -0.006f},
          {0.11f, width * 0.72f, 0.085f}},
         10)
        .Draw(figure.hips, color);
}

float LegGirth(const Figure& figure) {
    // Legs take half of the limbs' deviation from 1: 1.18 gives 1.09, and 0.94 gives 0.97.
    return (1 + figure.physique.limbs) / 2;
}

} // namespace

void AddHoodie(Figure& figure, Color color, Color strings) {
    const Color ribbing = color.Shaded(0.8f);
    AddBodice(figure, color, ribbing);
    AddLongSleeves(figure, color, ribbing);
    figure.chest.Torus(0.088f, 0.034f, ribbing, 8, 4).Smooth(100).Pitch(16).At(0, 0.402f, -0.004f);
    figure.chest.Ellipsoid({0.125f, 0.09f, 0.062f}, color.Shaded(0.9f), 8).Smooth(90).At(0, 0.335f, -0.1f);
    figure.trunk.Between(0, 0.1f).Panel(figure.chest, -36, 36, ribbing, LAYER);
    figure.trunk.Line(figure.chest, {{0.032f, 0.37f}, {0.036f, 0.345f}, {0.04f, 0.25f}}, 0.013f, strings, 2 * LAYER)
        .MirrorX();
}

void AddJacket(Figure& figure, Color color, Color sleeves, Color trim, Color shirt) {
    AddBodice(figure, color, trim);
    AddLongSleeves(figure, sleeves, trim);
    AddCollar(figure, trim, 0.022f);
    figure.trunk.Panel(figure.chest, -17, 17, shirt, LAYER);
    // The trim begins a degree inside the shirt's edge at 17 and a layer above it, and so covers
    // the seam.
    figure.trunk.Panel(figure.chest, 16, 23, trim, 2 * LAYER).MirrorX();
    const float pocket = figure.physique.waist * 0.65f;
    figure.trunk.Line(figure.chest, {{pocket - 0.012f, 0.08f}, {pocket + 0.025f, 0.015f}}, 0.018f, trim, LAYER)
        .MirrorX();
}

void AddCardigan(Figure& figure, Color color, Color blouse) {
    const Color ribbing = color.Shaded(0.8f);
    AddBodice(figure, color, ribbing);
    AddLongSleeves(figure, color, ribbing);
    AddCollar(figure, blouse, 0.012f);
    figure.trunk.Patch(figure.chest,
                       {{0, 0.23f}, {0.045f, 0.345f}, {0.05f, 0.388f}, {-0.05f, 0.388f}, {-0.045f, 0.345f}}, blouse,
                       3 * LAYER);
    // The button band ends at 0.23, where the point of the blouse's neckline begins. The buttons
    // lie one layer above it.
    figure.trunk.Between(HEM, 0.23f).Panel(figure.chest, -6, 6, ribbing, LAYER);
    for (const float y : {0.03f, 0.11f, 0.19f}) {
        figure.trunk.Patch(figure.chest, Oval({0, y}, Vec2(0.011f), 5), palette::BRASS, 2 * LAYER);
    }
}

void AddStripedJumper(Figure& figure, Color color, Color stripes) {
    float low = HEM;
    bool isStripe = true;
    for (const float high : {WAISTBAND, 0.08f, 0.13f, 0.18f, 0.23f, COLLAR}) {
        // `std::exchange` hands over the old `low` and stores `high` in its place, so each band
        // starts where the last ended: -0.065 to -0.025 striped, -0.025 to 0.08 plain, and so on
        // up to the collar.
        figure.trunk.Between(std::exchange(low, high), high).Draw(figure.chest, isStripe ? stripes : color);
        isStripe = !isStripe;
    }
    AddLongSleeves(figure, color, stripes);
    AddCollar(figure, stripes, 0.018f);
}

void AddTShirt(Figure& figure, Color color, Color trim) {
    AddBodice(figure, color, trim);
    AddShortSleeves(figure, trim);
    AddCollar(figure, trim, 0.012f);
}

void AddPrint(Figure& figure, const Model& motif) {
    Model placed;
    // The motif goes into a model of its own, so that raising it to the chest leaves the caller's
    // where it was.
    placed.Add(motif).At(0, 0.175f, 0);
    figure.trunk.Print(figure.chest, placed, 2 * LAYER);
}

void AddTrousers(Figure& figure, Color color, Color turnUps) {
    const float girth = LegGirth(figure);
    AddSeat(figure, color);
    Limb(THIGH_LENGTH, 0.083f * girth, 0.064f * girth, LEG_SIDES).Draw(figure.thigh, color);
    // The leg ends 2 cm above the ankle joint and changes colour at 6 cm, which leaves turn-ups 4
    // cm high.
    DrawTwoTone(figure.shin, Limb(SHIN_LENGTH - 0.02f, 0.065f * girth, 0.054f * girth, LEG_SIDES), turnUps,
                0.06f - SHIN_LENGTH, color);
}

void AddShorts(Figure& figure, Color color, Color legs, Color socks) {
    const float girth = LegGirth(figure);
    AddSeat(figure, color);
    Limb(0.25f, 0.083f * girth, 0.079f * girth, LEG_SIDES).Draw(figure.thigh, color);
    // The leg starts 3 cm above the hem of the shorts at -0.25 and is thinner than they are, so
    // its cut edge stays hidden.
    Limb(THIGH_LENGTH, 0.074f * girth, 0.053f * girth, LEG_SIDES).Between(-1, -0.22f).Draw(figure.thigh, legs);
    DrawTwoTone(figure.shin, Limb(SHIN_LENGTH, 0.055f * girth, 0.039f, LEG_SIDES), socks, 0.13f - SHIN_LENGTH, legs);
}

void AddShoes(Figure& figure, Color color, Color soles) {
    constexpr float FLOOR = -ANKLE_HEIGHT;
    // The origin is the ankle, so the ground is `ANKLE_HEIGHT` below. The last number of a ring
    // shifts it forwards, which puts the toes ahead of the joint. The soles end exactly on the
    // ring at 0.026.
    const Loft shoe({{FLOOR - 0.001f, 0, 0, 0.05f},
                     {FLOOR, 0.063f, 0.132f, 0.05f},
                     {FLOOR + 0.026f, 0.064f, 0.134f, 0.05f},
                     {FLOOR + 0.066f, 0.056f, 0.112f, 0.04f},
                     {0.028f, 0.044f, 0.052f, -0.004f}},
                    10);
    DrawTwoTone(figure.foot, shoe, soles, FLOOR + 0.026f, color);
    shoe.Line(figure.foot, {{-0.024f, -0.004f}, {0, -0.004f}, {0.024f, -0.004f}}, 0.006f, soles, 2 * LAYER);
    shoe.Line(figure.foot, {{-0.022f, 0.007f}, {0, 0.007f}, {0.022f, 0.007f}}, 0.006f, soles, 2 * LAYER);
}

} // namespace content
