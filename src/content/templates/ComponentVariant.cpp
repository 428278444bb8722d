/*
 * Builds one model as a child of a table, with its mesh, colliders, outline and the PCComponent
 * that ties them to its config. The type picks the place, the colliders and the extras: a monitor
 * gets a video screen, a chair gets a shadow. The parts are added first, because the component is
 * then handed the renderer.
 */
#include "content/templates/ComponentVariant.h"

#include "content/catalogue/Videos.h"
#include "content/models/Palette.h"
#include "content/models/kit/MeshBounds.h"
#include "content/templates/ComponentLooks.h"
#include "content/templates/Highlight.h"
#include "content/world/Layout.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "game/club/GameplayScreen.h"
#include "game/club/PCComponent.h"

namespace content {

using namespace engine;
using game::ComponentType;

namespace {

// Two millimetres above the desk, so that an underside does not share a plane with the desk top
// and flicker.
constexpr float DESK_TOP = layout::DESK_SIZE.y + 0.002f;
/// By type. The case is turned to show its side to the room.
constexpr layout::Pose PLACES[] = {{{0, DESK_TOP, 0.14f}},
                                   {{0.64f, DESK_TOP, 0.1f}, -8},
                                   {{0, DESK_TOP, -0.2f}},
                                   {{0.33f, DESK_TOP, -0.2f}},
                                   {layout::SEAT_OFFSET}};

void AddColliders(SceneObject& variant, ComponentType type, const Mesh& mesh) {
    if (type == ComponentType::Chair) {
        // The seat is round, so that the player slides past it. The back is narrow and low, so that a ray from behind
        // finds the customer and the desk.
        variant.Add<CapsuleCollider>(0.25f, 0.8f, Vec3(0, 0.15f, 0));
        variant.Add<BoxCollider>(Vec3(0.24f, 0.58f, 0.03f), Vec3(0, 0.69f, -0.21f));
        return;
    }
    constexpr Vec3 EASY_TO_HIT{0.2f, 0.09f, 0.2f};
    const Bounds bounds = BoundsOf(mesh);
    // Each side is raised to the minimum separately, about the same centre. A mouse of 0.07 by
    // 0.04 by 0.11 gets a box of 0.2 by 0.09 by 0.2, which reaches 0.025 below its underside.
    variant.Add<BoxCollider>(glm::max(bounds.Size(), EASY_TO_HIT), bounds.Centre());
}

void AddScreen(SceneObject& monitor, MeshRenderer& renderer) {
    // Taken once, for the first monitor, and shared by the later ones.
    static const TexturePtr IDLE_PICTURE = StillOf(videos::IDLE_SCREEN);
    auto& screen = monitor.Add<game::GameplayScreen>();
    screen._videoPlayer = monitor.Add<VideoPlayer>();
    screen._meshRenderer = renderer;
    screen._activeTexture = IDLE_PICTURE;
    screen._gameplayRenderTexture = Texture::Blank({1, 1}, colors::BLACK); // it takes the size of the clip
}

} // namespace

game::PCComponent& AddComponentVariant(SceneObject& table, const game::PCComponentConfig& model) {
    static const MaterialPtr GHOST = MakeMaterial({.color = Color{0.35f, 0.7f, 0.75f, 0.42f},
                                                   .emissionColor = palette::NEON_GREEN.Shaded(0.5f),
                                                   .blend = Blend::Alpha});
    const ComponentType type = model.componentType();
    const layout::Pose& place = PLACES[static_cast<int>(type)];
    const MeshPtr mesh = ComponentMesh(type, model.Stars());

    SceneObject& variant = table.AddChild(table.Name() + " " + model.name, place.position, place.Euler());
    // Switched off before its components are added, as their fields are filled in only afterwards.
    variant.SetActive(false);
    auto& renderer = variant.Add<MeshRenderer>(mesh, ComponentMaterials(type));
    AddColliders(variant, type, *mesh);
    AddHighlight(variant);
    if (type == ComponentType::Monitor) {
        AddScreen(variant, renderer);
    } else if (type == ComponentType::Chair) {
        variant.Add<BlobShadow>(Vec2(0.95f));
    }

    auto& component = variant.Add<game::PCComponent>();
    // Keeps the address, not a copy, so the config has to outlive the component.
    component._config = &model;
    component._ghostMat = GHOST;
    component._meshRenderer = {renderer};
    return component;
}

} // namespace content
