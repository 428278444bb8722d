/*
 * Sets up the means of cleaning and defence, two tool stands, and the source of the litter. Both
 * stands share one builder and differ in model, tool, name and icon. For the litter, the manager
 * receives three builder functions instead of finished objects. The tutorial collects the
 * instrument holders it finds in the scene, so the stands must be added before it.
 */
#include "content/world/Upkeep.h"

#include "content/catalogue/Sounds.h"
#include "content/models/props/Litter.h"
#include "content/models/props/Tools.h"
#include "content/templates/HandTools.h"
#include "content/templates/Highlight.h"
#include "content/world/Layout.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/club/Garbage.h"
#include "game/club/GarbageManager.h"
#include "game/core/HandInstrumentControllerBase.h"
#include "game/core/InstrumentHolder.h"

namespace content {

using namespace engine;

namespace {

// Makes all that the stands have in common. The caller must still fill in the instrument, the name
// key and the icon, as the tool is built from the stand's own object.
game::InstrumentHolder& AddStand(Scene& scene, std::string name, const layout::Pose& pose, MeshPtr mesh) {
    constexpr Vec3 SIZE = layout::TOOL_STAND_SIZE;
    SceneObject& root = scene.AddObject(std::move(name), pose.position, pose.Euler());
    root.Add<MeshRenderer>(std::move(mesh));
    // Only the board and its tool, or the air over the foot would hide what stands beside it from the crosshair.
    root.Add<BoxCollider>(Vec3(0.42f, SIZE.y, 0.2f), Vec3(0, SIZE.y / 2, 0.05f));
    // Follows the whole foot, unlike the narrower collider.
    root.Add<BlobShadow>(Vec2(SIZE.x, SIZE.z) * 1.5f);

    auto& stand = root.Add<game::InstrumentHolder>();
    stand._outline = AddHighlight(root);
    stand._takeSfx = sounds::TOOL_TAKE;
    stand._placeSfx = sounds::TOOL_PLACE;
    return stand;
}

void AddToolStands(Scene& scene) {
    auto& bat = AddStand(scene, "Bat stand", layout::BAT_STAND, BatStandModel());
    bat._instrument = AddBat(bat.Object());
    bat._nameKey = "Text_BatStand_Key";
    bat._icon = Sprite::Symbol("sports_cricket");

    auto& broom = AddStand(scene, "Broom stand", layout::BROOM_STAND, BroomStandModel());
    broom._instrument = AddBroom(broom.Object());
    broom._nameKey = "Text_BroomStand_Key";
    broom._icon = Sprite::Symbol("cleaning_services");
}

// The mesh is made once and kept in the returned function, so pieces of one kind share it. The
// function can run many times, which is why it copies the mesh instead of moving it out.
Template<game::Garbage> LitterTemplate(std::string name, MeshPtr mesh) {
    return [name = std::move(name), mesh = std::move(mesh)](SceneObject& root) -> game::Garbage& {
        // One size for all three kinds: 0.25 high and centred at 0.125, so the box rests on the
        // floor at the root's origin.
        constexpr Vec3 SIZE{0.7f, 0.25f, 0.7f};
        root.SetName(name);
        root.SetLayer(LayerNamed("Litter"));
        root.AddChild("Model").Add<MeshRenderer>(mesh);
        root.Add<BoxCollider>(SIZE, UP * SIZE.y / 2.0f);

        auto& garbage = root.Add<game::Garbage>();
        garbage._outline = AddHighlight(root);
        return garbage;
    };
}

void AddLitter(Scene& scene) {
    auto& manager = scene.AddObject("Litter", layout::LITTER_CENTRE).Add<game::GarbageManager>();
    manager._garbageTemplate = {LitterTemplate("Waste paper", PaperLitterModel()),
                                LitterTemplate("Spilled can", SpilledCanModel()),
                                LitterTemplate("Pizza box", PizzaLitterModel())};
    // The centre of the area is the position given to the manager's object above; change the two
    // together.
    manager._spawnAreaSize = layout::LITTER_AREA;
}

} // namespace

void AddUpkeep(Scene& scene) {
    AddToolStands(scene);
    AddLitter(scene);
}

} // namespace content
