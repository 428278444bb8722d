#include "content/templates/Boxes.h"

#include "content/models/props/Packaging.h"
#include "content/templates/Highlight.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "game/goods/BoxContainer.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/BoxSwing.h"
#include "game/goods/Tray.h"
#include "game/goods/TrayContainer.h"

namespace content {

using namespace engine;

namespace {

/// What every box needs to be picked up, carried and thrown.
void MakeCarriable(SceneObject& root, std::string name, Vec3 size) {
    root.SetName(std::move(name));
    root.Add<BoxCollider>(size, UP * size.y / 2.0f);
    root.Add<RigidBody>();
    root.Add<BlobShadow>(Vec2(size.x, size.z) * 1.6f);
    AddHighlight(root);

    // Gentle enough that a quick turn does not tip it into the view.
    auto& swing = root.Add<game::BoxSwing>();
    swing._swayAmount = 0.003f;
    swing._swaySpeed = 11;
    swing._tiltAmount = 0.025f;
}

/// Both flaps fold outward, the near one far enough down to show what is inside.
std::vector<ClipPtr> FlapClips() {
    constexpr Vec3 NEAR_OPEN{-235, 0, 0};
    constexpr Vec3 FAR_SHUT{0, 180, 0};
    constexpr Vec3 FAR_OPEN{-195, 180, 0};
    constexpr Vec3 BOUNCE{-14, 0, 0};
    static const std::vector<ClipPtr> CLIPS{
        AnimationClip("Open", 0.5f)
            .Turn("Near flap", {{0, Vec3(0)}, {0.28f, NEAR_OPEN + BOUNCE}, {0.42f, NEAR_OPEN}})
            .Turn("Far flap", {{0.08f, FAR_SHUT}, {0.36f, FAR_OPEN + BOUNCE}, {0.5f, FAR_OPEN}})
            .Share(),
        AnimationClip("Close", 0.36f)
            .Turn("Near flap", {{0.06f, NEAR_OPEN}, {0.36f, Vec3(0)}})
            .Turn("Far flap", {{0, FAR_OPEN}, {0.26f, FAR_SHUT}})
            .Share()};
    return CLIPS;
}

} // namespace

game::BoxProducts& BuildProductBox(SceneObject& root) {
    constexpr Vec3 SIZE = PRODUCT_BOX_SIZE;
    // The shut flaps and their tape lie on top of the walls, and are taken hold of too.
    constexpr Vec3 SHUT_FLAPS = UP * (CARDBOARD_THICKNESS / 2 + 0.001f);
    MakeCarriable(root, "Product box", SIZE + SHUT_FLAPS);
    root.Add<MeshRenderer>(ProductBoxModel());
    root.AddChild("Near flap", {0, SIZE.y, -SIZE.z / 2}).Add<MeshRenderer>(ProductBoxFlapModel());
    root.AddChild("Far flap", {0, SIZE.y, SIZE.z / 2}, {0, 180, 0}).Add<MeshRenderer>(ProductBoxFlapModel());

    auto& interior = root.AddChild("Interior").Add<game::BoxContainer>();
    interior._animation = root.Add<ClipPlayer>(FlapClips());

    auto& box = root.Add<game::BoxProducts>();
    box.Contanier = interior;
    return box;
}

game::BoxPcComponent& BuildComponentBox(SceneObject& root) {
    MakeCarriable(root, "Component box", COMPONENT_BOX_SIZE);
    SceneObject& carton = root.AddChild("Carton");
    carton.Add<MeshRenderer>(ComponentBoxModel());

    auto& box = root.Add<game::BoxPcComponent>();
    box._boxObj = carton;
    return box;
}

game::Tray& BuildTray(SceneObject& root) {
    MakeCarriable(root, "Tray", {0.38f, 0.03f, 0.38f});
    // It is never put down, and is carried higher than a box.
    SceneObject& holder = root.AddChild("Holder", UP * 0.07f);
    holder.Add<MeshRenderer>(TrayModel());

    auto& tray = root.Add<game::Tray>();
    tray.Contanier = holder.Add<game::TrayContainer>();
    return tray;
}

} // namespace content
