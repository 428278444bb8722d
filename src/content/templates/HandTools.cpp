/*
 * Builds the bat and the broom on their stands, each as a tool with a model inside it. The tool
 * carries the animator and the controller; the particles hang from the model, so they follow the
 * way it is held. A bool in the animator switches between holding and using the tool, and each
 * builder adds its own way back to holding. The bat's swing also sends cues, which set off its
 * sound and its hit.
 */
#include "content/templates/HandTools.h"

#include "content/catalogue/Sounds.h"
#include "content/models/Palette.h"
#include "content/models/props/Tools.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "game/core/BatController.h"
#include "game/core/BroomController.h"

namespace content {

using namespace engine;

namespace {

constexpr auto LOOP = AnimationClip::Wrap::Loop;
// The cues tie the events of the swing clip to the handler in AddBat.
constexpr const char* WHOOSH_CUE = "Whoosh";
constexpr const char* IMPACT_CUE = "Impact";

/// A tool in the hand has no offset and no turn, so its model is placed inside it the way it is held, and the tool is
/// placed on the stand in the pose that makes the model upright again. Returns the model.
SceneObject& AddTool(SceneObject& stand, std::string name, MeshPtr mesh, Vec3 rest, Vec3 heldAt, Vec3 heldEuler) {
    const Quat upright = glm::inverse(FromEuler(heldEuler));
    // The model's offset, turned by `upright`, is taken off here and added again by the parenting,
    // so the model ends up exactly at `rest`. Its own turn cancels `upright` in the same way.
    // Changing how a tool is held therefore leaves its place on the stand as it was.
    SceneObject& tool = stand.AddChild(std::move(name), rest - upright * heldAt);
    tool.SetLocalRotation(upright);
    SceneObject& model = tool.AddChild("Model", heldAt, heldEuler);
    model.Add<MeshRenderer>(std::move(mesh));
    return model;
}

/// Breathes gently in the hand, and plays `use` over and over while the parameter is set.
AnimatorController HeldTool(const std::string& parameter, const ClipPtr& use) {
    // There is no transition out of `use` here. The caller has to add one, or the tool would go on
    // being used after the parameter is cleared.
    AnimatorController controller;
    controller.AddBool(parameter)
        .AddState(AnimationClip("Held", 3, LOOP)
                      .Move("", {{0, Vec3(0)}, {1.5f, {0, 0.008f, 0}}})
                      .Turn("", {{0, Vec3(0)}, {1.5f, {1, 0, 0.6f}}})
                      .Share())
        .AddState(use)
        .AddTransition("Held", use->Name(), {{parameter, true}}, 0.06f);
    return controller;
}

// The whoosh comes at 0.14, just after the bat is drawn back at 0.13, and the impact at 0.25, on
// the key where it has come round to the other side. Move the events along with the keys. Held
// down, the loop strikes about 1.6 times a second (1 / 0.62).
ClipPtr SwingClip() {
    return AnimationClip("Swing", 0.62f, LOOP)
        .Move("", {{0, Vec3(0)},
                   {0.13f, {0.06f, 0.03f, -0.02f}},
                   {0.25f, {-0.12f, 0.04f, -0.03f}},
                   {0.34f, {-0.38f, 0, -0.03f}}})
        .Turn("", {{0, Vec3(0)}, {0.13f, {-16, 8, -14}}, {0.25f, {26, -14, 12}}, {0.34f, {44, -45, 24}}})
        .AddEvent(0.14f, WHOOSH_CUE)
        .AddEvent(0.25f, IMPACT_CUE)
        .Share();
}

ClipPtr SweepClip() {
    return AnimationClip("Sweep", 0.5f, LOOP)
        .Move("", {{0, {0.02f, 0.09f, 0.1f}}, {0.25f, {-0.06f, 0.08f, 0.2f}}})
        .Turn("", {{0, {-5, 5, 8}}, {0.25f, {-7, -15, -10}}})
        .Share();
}

} // namespace

game::HandInstrumentControllerBase& AddBat(SceneObject& stand) {
    SceneObject& model = AddTool(stand, "Bat", BatModel(), BAT_REST, {-0.03f, -0.08f, 0.06f}, {28, 0, -12});
    // AddTool returns the model, and the tool that moves from the stand to the hand is its parent.
    SceneObject& tool = *model.Parent();

    // A swing that has begun is finished, so that a short tap hits too.
    auto& animator = tool.Add<Animator>(
        HeldTool("Hit", SwingClip()).AddTransitionAtEnd("Swing", "Held", {{"Hit", false}}, 0.08f).Share());

    auto& bat = tool.Add<game::BatController>();
    bat._animator = animator;
    bat._effect = model.AddChild("Sparks", UP * 0.75f)
                      .Add<ParticleEffect>(ParticleSettings{.burst = 28,
                                                            .lifetime = 0.45f,
                                                            .speed = 3.2f,
                                                            .gravity = 4,
                                                            .drag = 2.5f,
                                                            .startSize = 0.07f,
                                                            .endSize = 0.02f,
                                                            .startColor = palette::LAMPLIGHT,
                                                            .endColor = palette::NEON_AMBER.WithAlpha(0),
                                                            .glows = true});
    // AddBody puts the root of a person on this layer, while the skin below it is on "Ragdoll".
    bat._layer = LayerMask::Of({"Person"});
    bat._sfx = sounds::BAT_HIT;
    bat._throwSfx = sounds::BAT_SWING;
    // Whatever is not the impact counts as a whoosh, so a further event in these clips needs a
    // case of its own. The handler refers to the bat and must not be called once the bat is gone.
    animator.OnEvent.Add(&bat, [&bat](std::string_view cue) { cue == IMPACT_CUE ? bat.OnHit() : bat.PlayThrowSfx(); });
    return bat;
}

game::HandInstrumentControllerBase& AddBroom(SceneObject& stand) {
    SceneObject& model = AddTool(stand, "Broom", BroomModel(), BROOM_REST, {-0.14f, -0.06f, 0.9f}, {-82, 0, -14});
    SceneObject& tool = *model.Parent();

    // Unlike the bat's, this transition does not wait for the end of the clip: the broom stops
    // sweeping as soon as "Run" is cleared.
    auto& animator =
        tool.Add<Animator>(HeldTool("Run", SweepClip()).AddTransition("Sweep", "Held", {{"Run", false}}, 0.2f).Share());

    auto& broom = tool.Add<game::BroomController>();
    broom._animator = animator;
    // Dust flows for as long as the effect runs, where the bat's sparks come in one burst. At 30 a
    // second, each lasting 0.8 seconds, about 24 puffs are in the air at once.
    broom._effect =
        model.AddChild("Dust").Add<ParticleEffect>(ParticleSettings{.rate = 30,
                                                                    .lifetime = 0.8f,
                                                                    .speed = 0.7f,
                                                                    .spread = 70,
                                                                    .radius = 0.14f,
                                                                    .drag = 1.5f,
                                                                    .startSize = 0.1f,
                                                                    .endSize = 0.32f,
                                                                    .startColor = palette::CREAM.WithAlpha(0.4f),
                                                                    .endColor = palette::BEIGE.WithAlpha(0)});
    broom._layer = LayerMask::Of({"Litter"});
    broom._sfx = sounds::BROOM_SWEEP;
    return broom;
}

} // namespace content
