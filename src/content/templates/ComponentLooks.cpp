/*
 * Shows a component in three ways from one row per type: as a mesh, as a shop picture and as a
 * scaled model on foam. The row's function builds the mesh from the stars, so all three share a
 * shape. Materials depend on the type alone, except that a monitor's picture gets a painted
 * screen.
 */
#include "content/templates/ComponentLooks.h"

#include "content/models/Palette.h"
#include "content/models/components/ComponentModels.h"
#include "content/models/components/Rainbow.h"
#include "content/models/kit/MeshBounds.h"
#include "content/models/props/Packaging.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPicture.h"
#include "engine/scene/SceneObject.h"

namespace content {

using namespace engine;
using game::ComponentType;

namespace {

/// Inside the walls and under the lid of the box that a component comes in, above its packing.
constexpr Vec3 BOX_ROOM =
    COMPONENT_BOX_SIZE - Vec3(2 * CARDBOARD_THICKNESS, FOAM_HEIGHT + CARDBOARD_THICKNESS, 2 * CARDBOARD_THICKNESS);

struct Look {
    MeshPtr (*model)(int stars);
    PictureSettings picture;
    float unboxedYaw;
    Vec3 unboxedSize = BOX_ROOM; ///< once turned, it is scaled to fit into this and into the box
};

// The type is the index, so the rows have to stand in the order of the enum's values, and a new
// type needs its row at the matching place.
const Look& LookOf(ComponentType type) {
    static constexpr Look LOOKS[] = {
        {MonitorModel, {.yaw = 200, .pitch = 10}, 0},
        {CaseModel, {.yaw = 236, .pitch = 14}, -35},
        {KeyboardModel, {.yaw = 205, .pitch = 48}, 0, {0.34f, 0.1f, 0.3f}},
        {MouseModel, {.yaw = 305, .pitch = 36}, -115, {0.28f, 0.1f, 0.3f}},
        {ChairModel, {.yaw = 28, .pitch = 12}, 200},
    };
    return LOOKS[static_cast<int>(type)];
}

/// What a monitor shows in the shop: a sun setting behind hills, the more washed out the fewer its stars.
TexturePtr DemoPicture(int stars) {
    // At MAX_STARS this is 1 and the colour comes out in full; with no stars it is 1 / (MAX_STARS
    // + 1), so a trace of colour is left.
    const float richness = static_cast<float>(stars + 1) / (MAX_STARS + 1);
    return Texture::Painted({160, 90}, [richness](Vec2 uv) {
        Color color = Rainbow(0.25f + uv.y);
        // A shape's edge blends over 1/70 of the height, little more than one of the 90 rows.
        // Later calls paint over earlier ones, so the sun comes before the hills.
        const auto cover = [&](Color paint, float depthInside) { color = Lerp(color, paint, depthInside * 70); };
        cover(palette::LAMPLIGHT, 0.2f - glm::length((uv - Vec2(0.62f, 0.52f)) * Vec2(1.8f, 1)));
        cover(palette::PURPLE, uv.y - 0.62f - 0.09f * std::sin(uv.x * 11));
        cover(palette::INDIGO_DARK, uv.y - 0.8f - 0.07f * std::cos(uv.x * 7));
        return Lerp(palette::TEAL.Shaded(color.r * 0.6f + color.g * 0.7f), color, richness);
    });
}

} // namespace

MeshPtr ComponentMesh(ComponentType type, int stars) {
    return LookOf(type).model(stars);
}

std::vector<MaterialPtr> ComponentMaterials(ComponentType type) {
    static const MaterialPtr SCREEN = MakeMaterial({.color = Color::Hex(0x0B0C16)});
    static const MaterialPtr PANE = MakeMaterial({.color = colors::WHITE.WithAlpha(0.14f), .blend = Blend::Alpha});
    if (type == ComponentType::Monitor) {
        return {DefaultMaterial(), SCREEN};
    }
    if (type == ComponentType::Case) {
        return {DefaultMaterial(), PANE};
    }
    return {};
}

Sprite ComponentPicture(ComponentType type, int stars) {
    std::vector<MaterialPtr> materials = ComponentMaterials(type);
    if (type == ComponentType::Monitor) {
        // Changes this call's own list, so the dark screen that other monitors share stays as it
        // is.
        materials[SCREEN_SLOT] = MakeMaterial({.texture = DemoPicture(stars), .unlit = true});
    }
    return Sprite(ModelPicture(ComponentMesh(type, stars), std::move(materials), LookOf(type).picture));
}

ObjectTemplate UnboxedComponent(ComponentType type, int stars) {
    return [type, stars](SceneObject& root) {
        const Look& look = LookOf(type);
        const MeshPtr mesh = look.model(stars);
        const Vec3 turn{0, look.unboxedYaw, 0};
        const Bounds turned = BoundsOf(*mesh).Transformed(glm::mat4_cast(FromEuler(turn)));
        const Vec3 fit = glm::min(look.unboxedSize, BOX_ROOM) / turned.Size();
        // The tightest side decides, which keeps the proportions. In a room of 0.34 by 0.1 by 0.3,
        // a turned model of 0.5 by 0.04 by 0.2 gets min(0.68, 2.5, 1.5) = 0.68.
        const float scale = std::min({fit.x, fit.y, fit.z});
        const Vec3 middleOfItsUnderside{turned.Centre().x, turned.min.y, turned.Centre().z};

        root.SetName("Unboxed");
        root.Add<MeshRenderer>(FoamModel());
        // The offset was measured on the mesh after its turn but before scaling, so it needs the
        // scale and no further turn.
        SceneObject& model = root.AddChild("Model", UP * FOAM_HEIGHT - middleOfItsUnderside * scale, turn);
        model.SetLocalScale(Vec3(scale));
        model.Add<MeshRenderer>(mesh, ComponentMaterials(type));
    };
}

} // namespace content
