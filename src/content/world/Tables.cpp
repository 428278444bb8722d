/*
 * Builds the gaming tables and hands them to their manager. AddTables walks the layout's poses and
 * numbers them from 1; AddTable makes the desk first, then a slot for each component type with the
 * catalogue's models of that type attached as variants. Chairs, cleaning and the panel follow,
 * because the chairs are found among those variants. The order of the poses matters beyond this
 * code: the tutorial takes the manager's first two entries as its own tables.
 */
#include "content/world/Tables.h"

#include "content/catalogue/Components.h"
#include "content/catalogue/Sounds.h"
#include "content/catalogue/Videos.h"
#include "content/models/components/ComponentModels.h"
#include "content/models/props/Packaging.h"
#include "content/models/props/WorkFurniture.h"
#include "content/screens/ComponentPanel.h"
#include "content/templates/ComponentVariant.h"
#include "content/templates/Highlight.h"
#include "content/templates/SwivelChair.h"
#include "content/templates/TableCleaning.h"
#include "content/world/Layout.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/club/PCComponent.h"
#include "game/club/Table.h"
#include "game/club/TableManager.h"
#include "game/club/VideoGameManager.h"

namespace content {

using namespace engine;
using game::ComponentType;

namespace {

// Attaches all the models of one type at once, so a slot holds its full range from the start.
game::PC::ComponentInfo AddSlot(SceneObject& table, int number, ComponentType type) {
    game::PC::ComponentInfo slot;
    slot.Type = type;
    for (const game::PCComponentConfig* model : AllComponents()) {
        if (model->componentType() == type) {
            slot.Components.emplace_back(AddComponentVariant(table, *model));
        }
    }
    // A new player finds the first PC lacking only its monitor, and builds all the others.
    if (number == 1 && type != ComponentType::Monitor) {
        // Table 1 gets model 1 of its keyboard, for example, while its monitor slot and all slots
        // of table 2 are left without a default. The slot keeps an address, so the catalogue entry
        // must outlive the table.
        slot.DefaultConfig = &ComponentOf(type, 1);
    }
    return slot;
}

// Gathers the chair variants under one swivel at the seat, so a single SwivelChair serves them
// all. It needs the seat and the filled slots.
void MountChairs(game::Table& table) {
    SceneObject& swivel = table.NpcPos().AddChild(SwivelChair::NAME);
    swivel.Add<SwivelChair>();
    for (game::PCComponent* variant : table.Object().FindAllBelow<game::PCComponent>()) {
        if (variant->_config->componentType() == ComponentType::Chair) {
            variant->Object().SetParent(&swivel);
        }
    }
}

void AddPanel(game::Table& table) {
    SceneObject& mount = table.Object().AddChild("Panel mount");
    mount.Add<MeshRenderer>(PanelMountModel());
    AddHighlight(mount); // never lit: it keeps the mount out of the table's outline
    SceneObject& panel = mount.AddChild("Component panel", PANEL_CENTRE);
    panel.SetLocalScale(Vec3(PANEL_SCALE));
    AddComponentPanel(table, panel);
}

game::Table& AddTable(SceneObject& parent, int number, const layout::Pose& pose) {
    constexpr Vec3 DESK = layout::DESK_SIZE;
    SceneObject& root = parent.AddChild("Table " + std::to_string(number), pose.position, pose.Euler());
    root.Add<MeshRenderer>(GamingDeskModel(number));
    // The top alone, so that a box lying where the table appears can still be picked up from under it.
    constexpr float TOP = 0.1f;
    // The centre lies half a thickness below the desk's height, so the collider's upper face is
    // level with the desk top.
    root.Add<BoxCollider>(Vec3(DESK.x, TOP, DESK.z), UP * (DESK.y - TOP / 2));
    root.Add<BlobShadow>(Vec2(DESK.x, DESK.z) * 1.45f);
    AddHighlight(root);

    auto& table = root.Add<game::Table>();
    table._npcPos = root.AddChild("Seat", layout::SEAT_OFFSET);
    // Lowered by the height of a tray's floor, so that this floor, not the tray's underside, is
    // level with the desk top.
    table._productParent = root.AddChild("Served", {-0.5f, DESK.y - TRAY_FLOOR_HEIGHT, -0.18f});
    table._boxPlaceSound = sounds::COMPONENT_INSTALL;
    table._productPlaceSound = sounds::PRODUCT_SERVE;
    for (const ComponentType type : COMPONENT_TYPES) {
        table._pc._componentInfos.push_back(AddSlot(root, number, type));
    }
    MountChairs(table);
    AddTableCleaning(table);
    AddPanel(table);
    return table;
}

} // namespace

void AddTables(Scene& scene) {
    auto& videoGames = scene.AddObject("Video games").Add<game::VideoGameManager>();
    videoGames._videoGameClips.assign(videos::GAMES.begin(), videos::GAMES.end());

    SceneObject& root = scene.AddObject("Tables");
    auto& manager = root.Add<game::TableManager>();
    int number = 0;
    for (const layout::Pose& pose : layout::TABLES) {
        // The number rises before use: the first pose becomes "Table 1" at index 0.
        manager._tables.emplace_back(AddTable(root, ++number, pose));
    }
}

} // namespace content
