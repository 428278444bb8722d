/*
 * Measures whether goods fit where the game puts them: products in boxes, on shelves and on trays,
 * and components in their opened boxes. Containers are filled through the game's own factory and
 * container calls, then the drawn meshes are turned into bounds in the space of the box, shelf or
 * tray. ExpectPacked compares these with each other and with the room there is. As bounds are
 * axis-aligned boxes, the tests judge the space around a model and not its exact shape.
 */
#include "content/catalogue/Components.h"
#include "content/catalogue/Products.h"
#include "content/models/kit/MeshBounds.h"
#include "content/models/props/Packaging.h"
#include "content/models/props/WorkFurniture.h"
#include "content/world/ClubScene.h"
#include "content/world/Layout.h"
#include "engine/render/MeshRenderer.h"
#include "game/goods/BoxContainer.h"
#include "game/goods/BoxCreator.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/Product.h"
#include "game/goods/ProductsManager.h"
#include "game/goods/ShelfContainer.h"
#include "game/goods/Tray.h"
#include "game/goods/TrayContainer.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

#include <map>

using namespace engine;
using namespace content;
using game::ContainerType;

namespace {

/// Rounding in the poses, in metres.
constexpr float SLACK = 0.0005f;

std::string Text(const Bounds& bounds) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}) to ({:.3f}, {:.3f}, {:.3f})", bounds.min.x, bounds.min.y, bounds.min.z,
                       bounds.max.x, bounds.max.y, bounds.max.z);
}

// A negative margin shrinks the bounds. The tests grow a room by SLACK before asking whether it
// contains something, and shrink one side by SLACK before asking whether two things overlap.
Bounds Grown(Bounds bounds, float margin) {
    return {bounds.min - Vec3(margin), bounds.max + Vec3(margin)};
}

/// Every drawn mesh below `root`, as `frame` sees it.
Bounds MeshesIn(const SceneObject& root, const SceneObject& frame) {
    // Together with a mesh's world matrix this goes from mesh to world to frame, so the result
    // does not depend on where the frame stands in the club.
    const Mat4 toFrame = glm::inverse(frame.WorldMatrix());
    Bounds bounds;
    for (const MeshRenderer* renderer : root.FindAllBelow<MeshRenderer>()) {
        // Hidden variants would otherwise count as taking up space.
        if (renderer->Object().IsActive()) {
            bounds.Include(BoundsOf(*renderer->GetMesh()).Transformed(toFrame * renderer->Object().WorldMatrix()));
        }
    }
    return bounds;
}

/// The real club, in which boxes and trays are made as the shop and the shelves make them.
class Packing : public support::EngineTest {
protected:
    Packing() {
        Load(BuildClubScene);
        Step();
    }

    game::BoxCreator& Factory() { return *Scene().Find<game::BoxCreator>(); }

    /// The product objects of a container, each in the space that `frame` gives it.
    static std::vector<Bounds> Contents(const game::Container& container, const SceneObject& frame) {
        std::vector<Bounds> contents;
        for (const Ref<game::Product>& product : container.ProductObjectList) {
            contents.push_back(MeshesIn(product->Object(), frame));
        }
        return contents;
    }

    /// No two touch each other, and each lies within the room.
    static void ExpectPacked(const std::vector<Bounds>& contents, std::size_t expected, const Bounds& room) {
        // Ends only this helper on a mismatch; the calling test goes on with its next product.
        ASSERT_EQ(contents.size(), expected);
        for (std::size_t i = 0; i < contents.size(); ++i) {
            EXPECT_TRUE(Grown(room, SLACK).Contains(contents[i])) << "slot " << i << " takes " << Text(contents[i]);
            // Only earlier slots are compared, so each pair is looked at once.
            for (std::size_t j = 0; j < i; ++j) {
                // Neighbours that just touch pass, and so does an overlap of less than half a
                // millimetre.
                EXPECT_FALSE(Grown(contents[i], -SLACK).Overlaps(contents[j])) << "slots " << j << " and " << i;
            }
        }
    }
};

/// The blocks that stand up at the corners of a component's packing.
std::vector<Bounds> CornerBlocks() {
    // The signs of x and z sort the vertices into four quarters, one block each. A point at x 0.1
    // and z -0.1 goes to {true, false}.
    std::map<std::pair<bool, bool>, Bounds> blocks;
    for (const Vertex& vertex : FoamModel()->vertices) {
        // The slack leaves out the top face of the foam itself, whose vertices lie at FOAM_HEIGHT
        // and would stretch the blocks along it.
        if (const Vec3 point = vertex.position; point.y > FOAM_HEIGHT + SLACK) {
            blocks[{point.x > 0, point.z > 0}].Include(point);
        }
    }
    std::vector<Bounds> corners;
    for (const auto& [quarter, block] : blocks) {
        corners.push_back(block);
    }
    return corners;
}

/// The inside of a carton of that size: within its walls, and under its top.
Bounds Inside(Vec3 size, float floor) {
    // The origin is in the middle of the carton's bottom. A width of 0.4 with walls of 0.01 leaves
    // -0.19 to 0.19.
    const Vec3 half{size.x / 2 - CARDBOARD_THICKNESS, 0, size.z / 2 - CARDBOARD_THICKNESS};
    return {{-half.x, floor, -half.z}, {half.x, size.y, half.z}};
}

} // namespace

// The box's capacity is both the expected count and the number of slots to compare, so a box that
// is filled only in part fails before its places are checked. Earlier boxes stay at the same spot,
// which does no harm, since only the new box's own container is measured.
TEST_F(Packing, AFullBoxOfEveryProductHasEachInItsOwnPlaceWithinTheBox) {
    for (const game::ProductData* product : AllProducts()) {
        SCOPED_TRACE(product->name);
        game::BoxProducts& box = Factory().CreateBoxProduct(product, Vec3(0), NO_ROTATION);
        Step();
        ExpectPacked(Contents(*box.Contanier, box.Object()), product->Capacity(ContainerType::Box),
                     Inside(PRODUCT_BOX_SIZE, CARDBOARD_THICKNESS));
    }
}

TEST_F(Packing, AFullShelfOfEveryProductHasEachInItsOwnPlaceWithinTheCompartment) {
    // Between the sides and from the front of the board to the back, up to the underside of the next board.
    const Bounds board = BoundsOf(*ShelfModel());
    // The next board's underside lies `min.y` from its origin. With boards at 0.5 and 0.9 and a
    // `min.y` of -0.02, the room above this one is 0.38.
    const float headroom = layout::SHELF_HEIGHTS[1] - layout::SHELF_HEIGHTS[0] + board.min.y;
    const Bounds compartment{{board.min.x, 0, board.min.z}, {board.max.x, headroom, board.max.z}};

    game::Container& shelf = *Scene().Find<game::ProductsManager>()->shelves.front();
    for (const game::ProductData* product : AllProducts()) {
        SCOPED_TRACE(product->name);
        // A full box can thus be emptied onto one empty shelf.
        EXPECT_GE(product->Capacity(ContainerType::Shelf), product->Capacity(ContainerType::Box));
        for (int i = 0; i < product->Capacity(ContainerType::Shelf); ++i) {
            shelf.AddProduct(product, false);
        }
        ExpectPacked(Contents(shelf, shelf.Object()), product->Capacity(ContainerType::Shelf), compartment);
        // The same shelf serves every product, so leftovers would spoil the next count.
        while (shelf.CanRemoveProduct()) {
            shelf.RemoveProduct(nullptr, Vec3(0), {}, 0);
        }
    }
}

TEST_F(Packing, ATrayCarriesEveryProductOnItsFloor) {
    SceneObject& counter = Scene().AddObject("Counter");
    for (const game::ProductData* product : AllProducts()) {
        SCOPED_TRACE(product->name);
        EXPECT_GT(product->Capacity(ContainerType::Tray), 0);
        game::Tray& tray = Factory().CreateTray(product, counter);
        for (int i = 0; i < product->Capacity(ContainerType::Tray); ++i) {
            tray.Contanier->AddProduct(product, false);
        }
        const std::vector<Bounds> contents = Contents(*tray.Contanier, tray.Contanier->Object());
        // The room is the square around the round floor and has no upper limit, as nothing covers
        // a tray. The corner check below adds what the square misses.
        const Bounds above{{-TRAY_FLOOR_RADIUS, TRAY_FLOOR_HEIGHT, -TRAY_FLOOR_RADIUS},
                           {TRAY_FLOOR_RADIUS, INFINITY, TRAY_FLOOR_RADIUS}};
        ExpectPacked(contents, product->Capacity(ContainerType::Tray), above);
        for (const Bounds& footprint : contents) {
            for (const float x : {footprint.min.x, footprint.max.x}) {
                for (const float z : {footprint.min.z, footprint.max.z}) {
                    // On a floor of radius 0.2 a corner at (0.15, 0.15) lies within the square but
                    // 0.212 from the middle, and so off the floor.
                    EXPECT_LE(glm::length(Vec2(x, z)), TRAY_FLOOR_RADIUS + SLACK) << "a corner off the floor";
                }
            }
        }
    }
}

// The corner blocks are in the foam mesh's own space and the model in the box's, so comparing them
// relies on the foam lying unmoved at the box's origin.
TEST_F(Packing, WhatAnOpenComponentBoxShowsFitsTheBoxAndRestsClearOfThePackingsCorners) {
    const std::vector<Bounds> corners = CornerBlocks();
    // Fewer blocks would mean that part of the packing goes unchecked.
    ASSERT_EQ(corners.size(), 4);
    for (const game::PCComponentConfig* config : AllComponents()) {
        SCOPED_TRACE(config->name);
        game::BoxPcComponent& box = Factory().CreateBoxPCComponent(config, Vec3(0), NO_ROTATION);
        box.Open(0);
        Step();
        const Bounds shown = MeshesIn(box.Object(), box.Object());
        EXPECT_TRUE(Grown(Inside(COMPONENT_BOX_SIZE, 0), SLACK).Contains(shown)) << "it takes " << Text(shown);

        Bounds model;
        for (const MeshRenderer* renderer : box.Object().FindAllBelow<MeshRenderer>()) {
            // The foam is told apart by its mesh pointer. It belongs to what must fit the box, but
            // would always collide with its own corners.
            if (renderer->Object().IsActive() && renderer->GetMesh() != FoamModel()) {
                model.Include(MeshesIn(renderer->Object(), box.Object()));
            }
        }
        // Guards the loop below, which would have nothing to test if only foam were shown.
        ASSERT_FALSE(model.IsEmpty());
        for (const Bounds& corner : corners) {
            EXPECT_FALSE(Grown(corner, -SLACK).Overlaps(model)) << Text(model) << " stands in " << Text(corner);
        }
    }
}
