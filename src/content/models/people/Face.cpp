/*
 * Paints a face onto the curved skull from flat outlines in metres. Eyes, smile and scowl go into
 * models of their own, which become separate meshes, and each expression brings its own brows and
 * mouth. The nose, ears and skin marks belong to the head. Paint that overlaps is ordered by its
 * lift in coats, so whatever lies on top needs the larger number.
 */
#include "content/models/people/Face.h"

#include "content/models/Palette.h"

namespace content {
namespace {

/// Metres between one layer of paint and the next.
constexpr float COAT = 0.0015f;
constexpr Color MOUTH = Color::Hex(0x5C1F26);

// The tint has full red, so multiplying lowers only green and blue, and the flush follows the
// skin's own tone.
Color Flushed(Color skin, float amount) {
    return engine::Lerp(skin, skin * Color::Hex(0xFF8A8A), amount);
}

void AddEyes(Figure& figure, const Features& features) {
    const Loft& skull = figure.skull;
    Model& eyes = figure.eyes;
    // The open eye covers the line that shows when it is shut.
    skull.Line(figure.head, Arc({EYE_X, 0.026f}, 0.034f, 228, 312, 3), 0.008f, palette::BLACK, COAT / 3).MirrorX();
    // The coats rise from the white at 1 through iris and pupil to the glints and lid at 4. The
    // line of the shut eye lies at a third of a coat on the head, beneath them all.
    skull.Patch(eyes, Oval({EYE_X, 0}, {0.028f, 0.031f}, 10), palette::WHITE, COAT).Glow(0.25f).MirrorX();
    skull.Patch(eyes, Oval({EYE_X - 0.003f, 0}, {0.019f, 0.024f}), features.iris, 2 * COAT).MirrorX();
    skull.Patch(eyes, Oval({EYE_X - 0.003f, 0}, {0.012f, 0.015f}, 6), palette::BLACK, 3 * COAT).MirrorX();
    // Placed one by one, because a mirror image would put the glints on opposite sides. Both shift
    // by +0.007, to x -0.047 and 0.061, as if lit from one side.
    for (const float x : {-EYE_X + 0.003f, EYE_X - 0.003f}) {
        skull.Patch(eyes, Oval({x + 0.007f, 0.009f}, Vec2(0.006f), 4), palette::WHITE, 4 * COAT).Glow();
    }
    std::vector<Vec2> lid = Arc({EYE_X, 0}, 0.029f, 165, 20, 4);
    if (features.lashes) {
        // The arc ends at 20 degrees, at the outer corner, so one more point draws the lid out
        // into a lash.
        lid.emplace_back(EYE_X + 0.042f, 0.019f);
    }
    skull.Line(eyes, lid, features.lashes ? 0.01f : 0.007f, palette::BLACK, 4 * COAT).MirrorX();
}

void AddSmile(Figure& figure, const Features& features) {
    const Loft& skull = figure.skull;
    // Only the mouth is raised by `mouthLift`; the brows keep their own height.
    const float lift = COAT + features.mouthLift;
    skull
        .Line(figure.smile, {{0.031f, 0.05f}, {0.05f, 0.057f}, {0.071f, 0.056f}, {0.089f, 0.046f}},
              0.011f * features.browWeight, features.brows, 2 * COAT)
        .MirrorX();
    switch (features.mouth) {
    case Mouth::Smile:
        skull.Line(figure.smile, Arc({0, -0.048f}, 0.046f, 222, 318, 4), 0.009f, MOUTH, lift);
        break;
    case Mouth::Smirk:
        skull.Line(figure.smile, Arc({0, -0.038f}, 0.055f, 245, 314, 4), 0.009f, MOUTH, lift);
        break;
    case Mouth::Grin:
        // The arc is filled as an outline, and the line between its ends makes the straight upper
        // lip at about -0.076. The teeth start just below it, at -0.078.
        skull.Patch(figure.smile, Arc({0, -0.068f}, 0.039f, 192, 348, 6), MOUTH, lift);
        skull.Patch(figure.smile, {{-0.032f, -0.078f}, {0.032f, -0.078f}, {0.025f, -0.088f}, {-0.025f, -0.088f}},
                    palette::WHITE, lift + 2 * COAT);
        break;
    }
}

void AddScowl(Figure& figure, const Features& features) {
    figure.skull
        .Line(figure.scowl, {{0.022f, 0.024f}, {0.05f, 0.038f}, {0.09f, 0.052f}}, 0.018f * features.browWeight,
              features.brows, 5 * COAT)
        .MirrorX();
    figure.skull.Patch(figure.scowl, Arc({0, -0.11f}, 0.033f, 10, 170, 5), MOUTH, 2 * COAT + features.mouthLift);
    figure.skull.Line(figure.scowl, Arc({0, -0.118f}, 0.033f, 50, 130, 2), 0.01f, palette::WHITE,
                      4 * COAT + features.mouthLift);
}

} // namespace

void AddFeatures(Figure& figure, const Features& features) {
    AddEyes(figure, features);
    AddSmile(figure, features);
    AddScowl(figure, features);
    // Centred on the skull's surface, so the back half of the nose is sunk in the head.
    figure.head.Ellipsoid(Vec3(0.02f, 0.018f, 0.022f) * features.nose, Flushed(figure.skin, 0.25f), 6)
        .Smooth(90)
        .At(figure.skull.Front({0, -0.038f}));
    if (features.ears) {
        figure.head.Ellipsoid({0.016f, 0.034f, 0.025f}, Flushed(figure.skin, 0.15f), 6)
            .Smooth(90)
            .Yaw(-30)
            .At(0.154f, -0.025f, 0)
            .MirrorX();
    }
}

void AddFreckles(Figure& figure) {
    for (const Vec2 spot : {Vec2(0.062f, -0.047f), Vec2(0.08f, -0.056f), Vec2(0.09f, -0.041f)}) {
        figure.skull.Patch(figure.head, Oval(spot, Vec2(0.0045f), 4), palette::TERRACOTTA, COAT).MirrorX();
    }
}

void AddBlush(Figure& figure) {
    figure.skull.Patch(figure.head, Oval({0.085f, -0.052f}, {0.021f, 0.013f}, 6), Flushed(figure.skin, 0.55f), COAT)
        .MirrorX();
}

} // namespace content
