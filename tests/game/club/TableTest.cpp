/*
 * Plays through what a player and a customer do at a table: previewing and installing parts,
 * selling or taking them, serving, leaving dirt and cleaning. Much of it is animated, so cases
 * wait for FLIGHT before looking at the outcome, and some act earlier on purpose to catch a
 * movement halfway. The helpers reduce the table's collider, its monitor screen and its served
 * products to values that are easy to compare.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/video/VideoPlayer.h"
#include "game/club/GameplayScreen.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/goods/GoodsTest.h"

using namespace engine;
using namespace game;
using enum game::PCComponentConfig::ComponentType;

namespace {

class Tables : public support::GoodsTest {
protected:
    // The table's collider has this exact size while it takes in what stands on it, and the cases
    // use that as the sign that the table is ready for a part or for cleaning.
    bool IsEnlarged() { return Table(1).Object().Get<BoxCollider>().Size() == Vec3(1.8f, 2.3f, 0.8f); }

    // Names the state of the first table's monitor. A playing video counts as "game" only if the
    // glass shows the texture it is drawn to; without a video, "idle" needs both the white glow
    // and the active texture, and anything else is "dark".
    std::string Screen() {
        const GameplayScreen& screen = Variant(Table(1), Model(Monitor)).Object().Get<GameplayScreen>();
        const Material& glass = *screen._meshRenderer->Materials()[GameplayScreen::SCREEN_MATERIAL_INDEX];
        if (screen._videoPlayer->IsPlaying()) {
            return glass.emissionMap == screen._gameplayRenderTexture ? "game" : "unseen game";
        }
        return glass.emissionColor == colors::WHITE && glass.emissionMap == screen._activeTexture ? "idle" : "dark";
    }
    // Takes one cola from the shelf into the hand and puts it on the table. The product is still
    // in flight on return, so wait for FLIGHT before counting.
    void Serve() {
        Stock(Shelf(0), Cola(), 1);
        Shelf(0).Interact();
        Table(1).AddProduct(&Cola());
    }
    std::size_t ServedProducts() { return Table(1)._productParent->Children().size(); }
};

TEST_F(Tables, AnOpenComponentIsPreviewedAsAGhostAndThenInstalledSolid) {
    PCComponent& monitor = Variant(Table(1), Model(Monitor));
    const MeshRenderer& renderer = *monitor._meshRenderer.front();
    const float height = monitor.Object().LocalPosition().y;
    Drop(Model(Monitor)).Interact();
    Table(1).OnRay(true);
    Table(1).Interact();
    // The box is still closed, so pointing and interacting neither preview nor install anything.
    EXPECT_FALSE(monitor.Object().IsActive() || IsEnlarged());

    Hand().Open();
    Table(1).OnRay(true);
    Wait(FLIGHT);
    EXPECT_TRUE(monitor.Object().IsActive() && IsEnlarged());
    EXPECT_EQ(renderer.Materials(), std::vector(2, monitor._ghostMat));
    // A ghost must not catch the ray meant for the table behind it.
    EXPECT_FALSE(monitor.Object().Get<Collider>().IsEnabled());
    Table(1).OnRay(false);
    Wait(FLIGHT);
    EXPECT_FALSE(monitor.Object().IsActive());

    // The part is installed while its ghost is still moving away. The checks on scale, height and
    // material below show that nothing of the broken-off animation remains.
    Table(1).OnRay(true);
    Table(1).OnRay(false);
    Table(1).Interact();
    Wait(FLIGHT);
    EXPECT_TRUE(monitor.Object().IsActive() && monitor.Object().Get<Collider>().IsEnabled());
    EXPECT_NE(renderer.Materials().front(), monitor._ghostMat);
    EXPECT_EQ(monitor.Object().LocalScale(), Vec3(1));
    EXPECT_EQ(monitor.Object().LocalPosition().y, height);
    EXPECT_FALSE(IsEnlarged());
}

TEST_F(Tables, SellingTheCarriedComponentClearsItsGhost) {
    CarryOpen(Model(Monitor));
    Table(1).OnRay(true);
    Hand().Sell();
    Wait(FLIGHT);
    EXPECT_FALSE(Variant(Table(1), Model(Monitor)).Object().IsActive());
    EXPECT_FALSE(Table(1).Object().Get<Outline>().IsEnabled());
}

TEST_F(Tables, ABoxLyingWhereTheNextTableAppearsCanStillBePointedAt) {
    const SceneObject& desk = Table(2).Object();
    const Collider& box = Drop(Cola(), desk.Position()).Object().Get<Collider>();
    BuildPc(Table(1));
    Wait(2);
    ASSERT_TRUE(desk.IsActive());

    // Eye height, two metres in front of the desk. The ray goes to the middle of the box and must
    // meet it before the desk's own collider.
    const Vec3 eyes = desk.ToWorld({0, 1.62f, -2});
    const auto hit = Scene().GetSystem<Physics>().Raycast({eyes, Normalized(box.WorldCenter() - eyes)}, 3.5f);
    EXPECT_TRUE(hit && hit->collider == &box);
}

TEST_F(Tables, TheScreenFollowsThePcAndItsCustomer) {
    Install(Table(1), Model(Monitor));
    EXPECT_EQ(Screen(), "idle");
    Variant(Table(1), Model(Case)).Interact();
    EXPECT_EQ(Screen(), "dark");
    Table(1).Interact();
    Table(1).EnterClient(nullptr);
    EXPECT_EQ(Screen(), "game");
    Table(1).ExitClient(nullptr);
    EXPECT_EQ(Screen(), "idle");

    // Each monitor needs its own texture, or two customers would see the same game.
    EXPECT_NE(Variant(Table(1), Model(Monitor)).Object().Get<GameplayScreen>()._gameplayRenderTexture,
              Variant(Table(2), Model(Monitor)).Object().Get<GameplayScreen>()._gameplayRenderTexture);
}

TEST_F(Tables, ACustomerIsServedLeavesDirtAndTheTableIsCleaned) {
    game::Table& table = Table(1);
    table.EnterClient(nullptr);
    Serve();
    EXPECT_FALSE(Hand().HasBox());
    Wait(FLIGHT);
    EXPECT_EQ(ServedProducts(), 1U);

    table.ExitClient(nullptr);
    // An open box comes and goes while the table is dirty; losing the box must not shrink the
    // collider that cleaning still needs.
    CarryOpen(Model(Monitor));
    ThrowAway();
    EXPECT_TRUE(table.HasGarbage() && table._garbage->IsActive() && table._cleaningCanvas->IsActive() && IsEnlarged());
    EXPECT_EQ(ServedProducts(), 0U);

    // With a part in the hand, Interact on a dirty table cleans it and leaves the box alone. The
    // garbage counts as gone at once, but the table refuses further use until the cleaning has run
    // its course.
    CarryOpen(Model(Monitor));
    table.Interact();
    EXPECT_FALSE(table.HasGarbage() || table.CanInteract() || table._cleaningCanvas->IsActive());
    ASSERT_TRUE(WaitUntil([&] { return table.CanInteract(); }, 5));
    EXPECT_FALSE(table._garbage->IsActive());
    EXPECT_TRUE(Hand().CanPlace() && IsEnlarged() && Reported("clean_table"));
}

TEST_F(Tables, AProductThatLandsLateDoesNotStayForGood) {
    Serve();
    // The customer leaves while the product is in the air, so it lands on an empty table and
    // stays. The next departure must clear it together with the second product, hence 0 and not 1.
    Table(1).ExitClient(nullptr);
    Wait(FLIGHT);
    EXPECT_EQ(ServedProducts(), 1U);

    Serve();
    Wait(FLIGHT);
    Table(1).ExitClient(nullptr);
    Wait(FLIGHT);
    EXPECT_EQ(ServedProducts(), 0U);
}

TEST_F(Tables, AComponentIsTakenOffIntoTheHandOrSoldWhereItStands) {
    const float before = Money();
    Variant(Table(1), Model(Chair)).OnRay(true);
    Tap("Sell");
    Tap("Confirm sale");
    EXPECT_EQ(Money(), before + Model(Chair).Price());
    EXPECT_FALSE(Table(1).PC().GetConfigFromType(Chair));

    // The buttons are still those of the chair.
    Tap("Take");
    // The chair is already sold, so neither taking it nor selling it again may yield a box or more
    // money.
    Tap("Sell");
    Tap("Confirm sale");
    EXPECT_FALSE(Hand().HasBox());
    EXPECT_EQ(Money(), before + Model(Chair).Price());

    Variant(Table(1), Model(Mouse)).OnRay(true);
    Tap("Take");
    EXPECT_EQ(Hand().PcComponentConfig(), &Model(Mouse));
    // The buttons now belong to the box in the hand: it can be sold, but it is already open and
    // there is nothing to take.
    EXPECT_TRUE(Hand().CanPlace() && CanTap("Sell") && IsEnlarged());
    EXPECT_FALSE(Table(1).PC().GetConfigFromType(Mouse) || CanTap("Take") || CanTap("Open"));
}

TEST_F(Tables, AComponentThatGotOutOfReachIsNeitherSoldNorTaken) {
    // Each change happens between "Sell" and "Confirm sale", when the part was within reach at the
    // first tap but no longer is at the second.
    const std::pair<const char*, Action> changes[] = {
        {"taken off", [&] { Variant(Table(1), Model(Mouse)).Interact(), ThrowAway(); }},
        {"occupied", [&] { Table(1).IsOccupied = true; }},
        {"dirty", [&] { Table(1).ExitClient(nullptr); }},
        {"in the tutorial", [] { TutorialManager::IsTutorialCompleted = false; }},
    };
    for (const auto& [name, change] : changes) {
        // A new launch for each change keeps one from hiding the effect of the next.
        Launch();
        const float before = Money();
        Variant(Table(1), Model(Mouse)).OnRay(true);
        Tap("Sell");
        change();
        Tap("Confirm sale");
        Variant(Table(1), Model(Mouse)).Interact();
        EXPECT_EQ(Money(), before) << name;
        EXPECT_FALSE(Hand().HasBox()) << name;
    }
}

} // namespace
