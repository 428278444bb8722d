/*
 * Checks by ray casts that a player can point at what matters in the furnished club. Each test
 * names a standing spot in the furniture's own space, aims from eye height at the middle of the
 * target's collider and compares the name of the first object hit. Anything in between would give
 * its own name instead.
 */
#include "content/catalogue/Components.h"
#include "content/models/components/ComponentModels.h"
#include "content/templates/People.h"
#include "content/world/ClubScene.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Preferences.h"
#include "game/club/PCComponent.h"
#include "game/club/Table.h"
#include "game/customers/CustomerNPC.h"
#include "game/goods/BoxController.h"
#include "game/goods/ShelfContainer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Reach : public support::EngineTest {
protected:
    Reach() {
        // Set before the club loads, so that whatever reads it while starting finds 8.
        Preferences::Current().SetInt("WorkTableCount", 8);
        Load(content::BuildClubScene);
        Step();
    }

    /// What someone standing at a spot of the furniture's floor hits when they aim at the target's middle.
    std::string AimedAt(const SceneObject& furniture, Vec3 feet, const SceneObject& target) {
        // The eyes are 1.62 above the feet. The spot is local, so it turns with the furniture.
        const Vec3 eyes = furniture.ToWorld(feet + UP * 1.62f);
        const Ray ray{eyes, Normalized(target.Get<Collider>().WorldCenter() - eyes)};
        const auto hit = Scene().GetSystem<Physics>().Raycast(ray, 3.5f, LayerMask::Of({"Default", "Person"}));
        return hit ? hit->collider->Object().Name() : "nothing";
    }
};

} // namespace

TEST_F(Reach, EveryModelOnEveryTableCanBePointedAtFromBehindItsChair) {
    for (const game::Table* table : Scene().FindAll<game::Table>()) {
        const auto variants = table->Object().FindAllBelow<game::PCComponent>();
        // A table carries a variant of each model in the catalogue; a missing one would otherwise
        // go unnoticed.
        ASSERT_EQ(variants.size(), content::AllComponents().size());
        for (int stars = 1; stars <= content::MAX_STARS; ++stars) {
            for (const game::PCComponent* variant : variants) {
                // All variants are switched before the first aim. Otherwise models of the previous
                // star level could still stand in the way.
                variant->Object().SetActive(variant->_config->Stars() == stars);
            }
            for (const game::PCComponent* variant : variants) {
                if (const SceneObject& shown = variant->Object(); shown.IsActive()) {
                    EXPECT_EQ(AimedAt(table->Object(), {0.4f, 0, -1.4f}, shown), shown.Name());
                }
            }
        }
    }
}

TEST_F(Reach, AnOpenedBoxFindsTheFurnishedTableAndLeavesItsCustomerExposed) {
    constexpr Vec3 SPOTS[] = {{0, 0, -1.6f}, {1.1f, 0, -1.2f}, {-1.1f, 0, -1.2f}};
    game::Table& table = *Scene().FindAll<game::Table>().back();
    const SceneObject& desk = table.Object();
    for (const game::ComponentType type : content::COMPONENT_TYPES) {
        table._pc.AddConfig(&content::ComponentOf(type, content::MAX_STARS), {});
    }
    Wait(1);
    // Raised by hand, as if a box had just been opened. From then on the ray must meet the desk
    // itself, past the installed components.
    Scene().Find<game::BoxController>()->OnBoxOpen.Raise();
    for (const Vec3 spot : SPOTS) {
        EXPECT_EQ(AimedAt(desk, spot, desk), desk.Name());
    }

    SceneObject& customer =
        Scene().GetInjector().Instantiate(Template<game::CustomerNPC>(content::BuildCustomer)).Object();
    // Switched off before the customer is placed, so that navigation cannot move them from the
    // seat.
    customer.Get<NavigationAgent>().SetEnabled(false);
    customer.SetPosition(table._npcPos->Position());
    for (const Vec3 spot : SPOTS) {
        EXPECT_EQ(AimedAt(desk, spot, customer), customer.Name());
    }
}

TEST_F(Reach, EveryShelfCanBePointedAtFromInFrontOfItsRack) {
    const auto shelves = Scene().FindAll<game::ShelfContainer>();
    // Keeps the loop from passing with few or no shelves.
    ASSERT_GE(shelves.size(), 8U);
    for (const game::ShelfContainer* shelf : shelves) {
        EXPECT_EQ(AimedAt(*shelf->Object().Parent(), {0, 0, -1.5f}, shelf->Object()), shelf->Object().Name());
    }
}
