/*
 * Builds the staff's working equipment in four parts that hand nothing to one another: the admin
 * computer, the box factory with its save system, the racks and the trash cart. Visible things are
 * placed by the layout's poses and get a mesh and a collider, and those to be used get a highlight
 * and a game component too. The box factory is an object without a mesh that holds the box
 * builders and the limits of the world.
 */
#include "content/world/Stockroom.h"

#include "content/catalogue/Products.h"
#include "content/catalogue/Sounds.h"
#include "content/models/kit/MeshBounds.h"
#include "content/models/props/WorkFurniture.h"
#include "content/templates/Boxes.h"
#include "content/templates/Highlight.h"
#include "content/world/Layout.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPicture.h"
#include "engine/scene/Scene.h"
#include "game/goods/BoxCreator.h"
#include "game/goods/BoxSaveSystem.h"
#include "game/goods/ProductsManager.h"
#include "game/goods/ShelfContainer.h"
#include "game/goods/TrashCart.h"
#include "game/shop/AdminPC.h"

namespace content {

using namespace engine;
using namespace layout;

namespace {

/// A collider as wide and deep as `size`, between two heights.
void AddBlock(SceneObject& object, Vec3 size, float bottom, float top) {
    // The second argument is the middle of the box: a bottom of -0.04 and a top of 0.41 give a
    // height of 0.45 about y = 0.185. The height in `size` is not read.
    object.Add<BoxCollider>(Vec3(size.x, top - bottom, size.z), UP * (bottom + top) / 2.0f);
}

void AddAdminComputer(Scene& scene) {
    // Made on the first call and kept, so a scene that is built again shares them. The picture is
    // taken of the computer's mesh and has to come after it.
    static const MeshPtr DESK = AdminDeskModel();
    static const MeshPtr COMPUTER = AdminComputerModel();
    static const Sprite PICTURE(ModelPicture(COMPUTER, {}, {.yaw = 195}));

    SceneObject& desk = scene.AddObject("Admin desk", ADMIN_DESK.position, ADMIN_DESK.Euler());
    desk.Add<MeshRenderer>(DESK).MakeStatic();
    AddBlock(desk, ADMIN_DESK_SIZE, 0, ADMIN_DESK_SIZE.y);

    // A child with its own collider, highlight and component, so that the computer is what gets
    // used and the desk remains plain furniture.
    SceneObject& computer = desk.AddChild("Admin computer", UP * ADMIN_DESK_SIZE.y);
    const Bounds bounds = BoundsOf(*COMPUTER);
    computer.Add<MeshRenderer>(COMPUTER);
    computer.Add<BoxCollider>(bounds.Size(), bounds.Centre());
    AddHighlight(computer);
    computer.Add<game::AdminPC>()._icon = PICTURE;
}

void AddBoxFactory(Scene& scene) {
    SceneObject& root = scene.AddObject("Box factory");
    auto& creator = root.Add<game::BoxCreator>();
    // These are the functions themselves; no box or tray is built here.
    creator._boxPcComponent = BuildComponentBox;
    creator._boxProduct = BuildProductBox;
    creator._tray = BuildTray;

    auto& saves = root.Add<game::BoxSaveSystem>();
    // Spans the street between its barriers, 24 m to either side, and runs from the far house
    // fronts to the back wall of the room at z = 11. The lower limit leaves room under the road,
    // which lies at -0.08.
    saves._worldMin = {-STREET_HALF_LENGTH, -0.5f, FAR_FRONTS_Z};
    saves._worldMax = {STREET_HALF_LENGTH, ROOM_HEIGHT, ROOM_DEPTH};
}

/// Its collider fills the compartment up to the next board, so that a ray finds it full or empty.
game::ShelfContainer& AddShelf(SceneObject& rack, std::size_t number, float height) {
    // The gap between the first two shelves serves for all of them, which holds while the heights
    // are evenly spaced: 1.0 - 0.55 and 1.45 - 1.0 are both 0.45.
    constexpr float COMPARTMENT = SHELF_HEIGHTS[1] - SHELF_HEIGHTS[0];
    constexpr float BOARD = 0.04f;
    SceneObject& root = rack.AddChild("Shelf " + std::to_string(number), UP * height);
    root.Add<MeshRenderer>(ShelfModel());
    // Reaches from the underside of this board to the underside of the next, so that neighbours
    // meet without overlapping. The shelf at 0.55 fills 0.51 to 0.96, and the one at 1.0 starts at
    // 0.96.
    AddBlock(root, RACK_SIZE, -BOARD, COMPARTMENT - BOARD);
    AddHighlight(root);

    auto& shelf = root.Add<game::ShelfContainer>();
    shelf._productPlaceSfx = sounds::PRODUCT_SHELVE;
    shelf._productsParent = root.AddChild("Products", {0, 0, -0.05f});
    return shelf;
}

void AddRacks(Scene& scene) {
    SceneObject& root = scene.AddObject("Shelves");
    auto& products = root.Add<game::ProductsManager>();
    products._allProductsDataInspector = AllProducts();
    for (const Pose& pose : RACKS) {
        SceneObject& rack = root.AddChild("Rack", pose.position, pose.Euler());
        rack.Add<MeshRenderer>(RackModel()).MakeStatic();
        // A little shallower than the shelves, which stand out of it for the ray.
        AddBlock(rack, RACK_SIZE - Vec3(0.02f), 0, RACK_SIZE.y);
        for (const float height : SHELF_HEIGHTS) {
            // The number counts the shelves of all racks so far: the first rack has 1 to 3, the
            // second 4 to 6 and the third 7 to 9. A change to the order of racks or heights
            // renumbers them.
            products.shelves.emplace_back(AddShelf(rack, products.shelves.size() + 1, height));
        }
    }
}

void AddTrashCart(Scene& scene) {
    SceneObject& root = scene.AddObject("Trash cart", TRASH_CART.position, TRASH_CART.Euler());
    root.Add<MeshRenderer>(TrashCartModel());
    root.Add<BlobShadow>(Vec2(1.5f, 1.0f));
    // Takes 0.1 off the width and the depth. The height comes from the hinge instead, and ends
    // 0.07 above it.
    AddBlock(root, TRASH_CART_SIZE - Vec3(0.1f), 0, CART_HINGE.y + 0.07f);
    AddHighlight(root);

    // The cart opens its lid at a yaw of 90, which the hinge takes back.
    SceneObject& lid = root.AddChild("Hinge", CART_HINGE, {0, -90, 0}).AddChild("Lid", Vec3(0), {0, 90, 0});
    lid.Add<MeshRenderer>(TrashCartLidModel());

    auto& cart = root.Add<game::TrashCart>();
    // The cart is given the lid and not the hinge, whose yaw has to stay at -90 to cancel the
    // lid's.
    cart._lid = lid;
    cart._lidOpenAngle = 80;
    cart._trashPos = root.AddChild("Landing point", {0, 0.8f, -0.08f});
    cart._throwSfx = sounds::TRASH_THROW;
    cart._trashSfx = sounds::TRASH_LAND;
}

} // namespace

void AddStockroom(Scene& scene) {
    AddAdminComputer(scene);
    AddBoxFactory(scene);
    AddRacks(scene);
    AddTrashCart(scene);
}

} // namespace content
