/*
 * Makes the bare parts of a person and turns the finished models into one mesh per bone. The
 * constructor fixes the skull and trunk lofts and draws head, neck and hands; clothes, hair and
 * features must be added before `Build` reads the models. The trunk is only a shape for clothes to
 * use and isn't drawn here. `Build` leaves the figure as it was, so it can be called again after
 * more is added.
 */
#include "content/models/people/Figure.h"

namespace content {
namespace {

using namespace skeleton;

Loft Skull() {
    // A ring gives height, half width, half depth and a shift forwards. Rings without width close
    // the ends. The shift grows towards the bottom to bring the chin out: at -0.15 the front lies
    // at 0.066 + 0.032 = 0.098.
    return {{{-0.162f, 0, 0, 0.035f},
             {-0.15f, 0.062f, 0.066f, 0.032f},
             {-0.115f, 0.114f, 0.114f, 0.016f},
             {-0.06f, 0.144f, 0.139f, 0.004f},
             {0.01f, 0.15f, 0.145f},
             {0.095f, 0.134f, 0.132f},
             {0.16f, 0}},
            12};
}

Loft Trunk(const Physique& build) {
    // The minimum keeps the hem deep enough on a flat belly: a depth of 0.1 would give 0.088 and
    // is raised to 0.116, while 0.165 gives 0.153.
    return {{{-0.065f, build.hips + 0.006f, std::max(build.bellyDepth - 0.012f, 0.116f)},
             {0.08f, build.waist, build.bellyDepth, 0.004f},
             {0.23f, build.chest, build.chestDepth, 0.008f},
             {0.345f, build.chest + 0.022f, build.chestDepth * 0.76f},
             {0.385f, build.chest * 0.86f, 0.07f, -0.004f},
             {0.415f, 0.04f}},
            12};
}

void AddHand(Model& hand, Color skin) {
    Loft({{-0.085f, 0}, {-0.07f, 0.019f, 0.046f}, {-0.03f, 0.024f, 0.043f}, {0.008f, 0.024f, 0.027f}, {0.025f, 0}}, 6)
        .Draw(hand, skin);
    // A finger hangs from the origin, so turning it before the move bends it at the knuckle.
    const auto finger = [&](float length) -> Shape& {
        return Loft({{-length, 0}, {0.009f - length, 0.0125f}, {0, 0.015f}}, 4).Draw(hand, skin).Smooth(100);
    };
    finger(0.066f).Turn({-5, 0, -16}).At(0.002f, -0.058f, 0.028f);
    finger(0.074f).Roll(-22).At(0.002f, -0.058f, 0);
    finger(0.062f).Turn({6, 0, -28}).At(0.002f, -0.058f, -0.027f);
    finger(0.06f).Turn({-38, 0, -28}).At(-0.005f, -0.018f, 0.026f);
}

} // namespace

Vec3 Body::JointOffset(Bone bone) const {
    Vec3 offset = JOINTS[bone].offset;
    if (bone == LEFT_UPPER_ARM || bone == RIGHT_UPPER_ARM) {
        // Takes the width from the body but the side from the skeleton's sign: a chest of 0.172
        // puts the shoulders at 0.176 and -0.176.
        offset.x = std::copysign(physique.chest + 0.004f, offset.x);
    }
    return offset;
}

Figure::Figure(const Physique& build, Color skinTone)
    : physique(build), skin(skinTone), skull(Skull()), trunk(Trunk(build)) {
    skull.Draw(head, skin);
    // The neck starts at 0.38, below the trunk's top at 0.415, so that the two overlap.
    Loft({{0.38f, 0.052f * build.limbs}, {0.49f, 0.046f * build.limbs}}, 6).Draw(chest, skin.Shaded(0.88f));
    AddHand(hand, skin);
}

Body Figure::Build() const {
    Body body{{}, physique};
    Model onNeck;
    // The head is modelled about the middle of the skull and has to be moved into its bone's
    // space. The eyes and expressions are left about that middle.
    onNeck.Add(head).At(SKULL_CENTRE);
    body.meshes[HEAD] = onNeck.Build();
    body.meshes[HIPS] = hips.Build();
    body.meshes[CHEST] = chest.Build();
    body.meshes[EYES] = eyes.Build();
    body.meshes[SMILE] = smile.Build();
    body.meshes[SCOWL] = scowl.Build();
    for (const auto& [left, limb] : {std::pair{LEFT_UPPER_ARM, &upperArm},
                                     {LEFT_FOREARM, &forearm},
                                     {LEFT_HAND, &hand},
                                     {LEFT_THIGH, &thigh},
                                     {LEFT_SHIN, &shin},
                                     {LEFT_FOOT, &foot}}) {
        const MeshPtr right = limb->Build();
        Model mirrored;
        // A scale by -1 replaces the limb with its mirror image, where `MirrorX` would keep both,
        // and `Transform` turns the winding back outwards.
        mirrored.Add(right).Scale({-1, 1, 1});
        body.meshes[left] = mirrored.Build();
        body.meshes[OnSide(left, RIGHT)] = right;
    }
    return body;
}

} // namespace content
