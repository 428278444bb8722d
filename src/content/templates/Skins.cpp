/*
 * Builds a character's skin as a tree of bones, each with its own mesh, and prepares the same
 * bones to fall as a ragdoll. AddSkin draws an outfit, adds the bones, then the animation and the
 * Skin, and last the ragdoll, which is recorded in the Skin. AddPaymentProps comes after it, as it
 * finds the hand among those bones by name.
 */
#include "content/templates/Skins.h"

#include "content/catalogue/Cast.h"
#include "content/models/people/PaymentProps.h"
#include "content/models/people/PersonController.h"
#include "content/templates/BodyLanguage.h"
#include "content/templates/Highlight.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Random.h"
#include "game/customers/PaymentInstrument.h"
#include "game/customers/Skin.h"

namespace content {
namespace {

using namespace skeleton;
using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::RagdollJoint;
using engine::SceneObject;

using Bones = std::array<SceneObject*, BONE_COUNT>;

/// Between the thumb and the fingers, with the face across the palm.
constexpr Vec3 GRIP_POSITION{-0.03f, -0.148f, 0.012f};
constexpr Vec3 GRIP_EULER{0, 90, 180};

/// Enough to take a person off their feet.
constexpr float HIT_FORCE = 400;

Bones AddBones(SceneObject& root, const Body& body) {
    Bones bones{};
    for (int bone = 0; bone < BONE_COUNT; ++bone) {
        const Joint& joint = JOINTS[bone];
        // A parent has to come before its children in JOINTS, because its object is used here. The
        // hips hang from the root.
        SceneObject& parent = bone == HIPS ? root : *bones[joint.parent];
        bones[bone] = &parent.AddChild(joint.name, body.JointOffset(static_cast<Bone>(bone)));
        bones[bone]->Add<engine::MeshRenderer>(body.meshes[bone]);
    }
    bones[SCOWL]->SetLocalScale(HIDDEN_FACE);
    return bones;
}

void AddRagdoll(game::Skin& skin, const Bones& bones, const Physique& build) {
    // Collider and body are added to their lists together, so the same index in both means the
    // same bone. The colliders start switched off.
    const auto weigh = [&](engine::Collider& collider, float kilograms) {
        collider.SetEnabled(false);
        skin._ragdollColliders.emplace_back(collider);
        skin._ragdollRigidbodies.emplace_back(collider.Object().Add<engine::RigidBody>(kilograms, true));
    };
    const auto addLimb = [&](Bone bone, float radius, float length, float kilograms, Vec3 lowest, Vec3 highest) {
        // The joint is at the upper end of a limb, so the capsule is centred half its length below
        // it.
        weigh(bones[bone]->Add<CapsuleCollider>(radius, length, Vec3(0, -length / 2, 0)), kilograms);
        // Limits multiplied by `side` swap their order when it is negative: 8 and 110 become -8
        // and -110, which has to be passed as -110 to -8.
        bones[bone]->Add<RagdollJoint>(glm::min(lowest, highest), glm::max(lowest, highest));
    };

    weigh(bones[CHEST]->Add<BoxCollider>(Vec3(2 * build.chest, 0.38f, 2 * build.chestDepth), Vec3(0, 0.21f, 0)), 8);
    bones[CHEST]->Add<RagdollJoint>(Vec3(-12, -20, -10), Vec3(25, 20, 10));
    // The hips get no joint of their own, as the rest of the body hangs from them. All the masses
    // together come to 29.9 kilograms; changing them changes how far the same force throws a
    // person.
    weigh(bones[HIPS]->Add<BoxCollider>(Vec3(2 * build.hips, 0.18f, 0.22f)), 5);
    weigh(bones[HEAD]->Add<engine::SphereCollider>(0.16f, SKULL_CENTRE), 2.5f);
    bones[HEAD]->Add<RagdollJoint>(Vec3(-25, -50, -20), Vec3(30, 50, 20));
    for (const float side : {LEFT, RIGHT}) {
        // Hands and feet have no bodies of their own, so forearms and shins reach on to cover them.
        addLimb(OnSide(LEFT_UPPER_ARM, side), 0.055f, UPPER_ARM_LENGTH, 1.2f, {-100, -40, 8 * side},
                {50, 40, 110 * side});
        // An elbow stays bent by at least 8 degrees, and a knee bends one way only, from 0 to 110.
        addLimb(OnSide(LEFT_FOREARM, side), 0.048f, FOREARM_LENGTH + 0.11f, 1, {-120, 0, 0}, {-8, 0, 0});
        addLimb(OnSide(LEFT_THIGH, side), 0.075f, THIGH_LENGTH, 3, {-80, -30, 0}, {20, 30, 35 * side});
        addLimb(OnSide(LEFT_SHIN, side), 0.065f, SHIN_LENGTH + ANKLE_HEIGHT, 2, {0, 0, 0}, {110, 0, 0});
    }
}

game::PaymentInstrument& AddProp(SceneObject& hand, std::string name, MeshPtr mesh) {
    SceneObject& prop = hand.AddChild(std::move(name));
    prop.Add<engine::MeshRenderer>(std::move(mesh));
    return prop.Add<game::PaymentInstrument>();
}

} // namespace

game::Skin& AddSkin(SceneObject& person, const Character& character) {
    const Body& body = engine::Random::Current().Pick(character.outfits);
    SceneObject& root = person.AddChild(character.id);
    // Hidden before the parts are added, since the Skin is filled in piece by piece below.
    root.SetActive(false);
    root.SetLayer(engine::LayerNamed("Ragdoll"));
    const Bones bones = AddBones(root, body);
    bones[HIPS]->Add<engine::BlobShadow>(Vec2(0.85f));
    root.Add<engine::Animator>();
    root.Add<BodyLanguage>();
    AddHighlight(root);

    game::Skin& skin = root.Add<game::Skin>();
    skin._evadeChance = character.evadeChance;
    skin._name = character.NameKey();
    skin._reservationDialogeKey = character.LineKeys();
    // Each skin wraps the shared controller in an override of its own, so that its idle and walk
    // clips do not change those of others.
    skin._overrideController = std::make_shared<engine::AnimatorOverrideController>(PersonController());
    skin._idleAnimationClip = character.idle;
    skin._walkAnimationClip = character.walk;
    skin._hitForce = HIT_FORCE;
    AddRagdoll(skin, bones, body.physique);
    return skin;
}

void AddPaymentProps(game::Skin& skin) {
    SceneObject& hand = *skin.Object().FindChild(JOINTS[RIGHT_HAND].name);
    skin._cardObj = AddProp(hand, "Card", BankCardMesh());
    skin._cashObj = AddProp(hand, "Banknotes", HeldBanknotesMesh());
    // Card and banknotes share one grip, so either sits in the hand the same way.
    skin._cardLocalPos = skin._cashLocalPos = GRIP_POSITION;
    skin._cardLocalRot = skin._cashLocalRot = GRIP_EULER;
}

} // namespace content
