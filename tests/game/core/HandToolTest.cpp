/*
 * Takes the bat and the broom from their stands, works them with the on-screen buttons and checks
 * the hand, the outlines, the hits, the sounds and the pulses. The fixture calls a stand directly
 * and puts a victim or litter before the player; anything found by the ray needs a wait after it
 * is placed. Tools share the interact button with the target under the crosshair, so several tests
 * turn on who has the button at the press and who at the release.
 */
#include "content/catalogue/Sounds.h"
#include "content/world/Layout.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "game/club/Garbage.h"
#include "game/core/BatController.h"
#include "game/core/BroomController.h"
#include "game/core/InstrumentHolder.h"
#include "game/core/PlayerController.h"
#include "game/data/ITakeDamage.h"
#include "tests/game/core/CrosshairTest.h"
#include "tests/support/Feedback.h"

using namespace engine;
using namespace game;
namespace sounds = content::sounds;

namespace {

// Takes damage without changing, so one victim can count the hits of several swings.
struct Victim : Component, ITakeDamage {
    const std::string& Name() const override { return Object().Name(); }
    void TakeDamage() override { ++hits; }

    int hits = 0;
};

class HandTools : public support::CrosshairTest {
protected:
    /// A little longer than a stand stays locked.
    static constexpr float LOCK = 1.1f;

    InstrumentHolder& BatStand() { return Scene().FindObject("Bat stand")->Get<InstrumentHolder>(); }
    InstrumentHolder& BroomStand() { return Scene().FindObject("Broom stand")->Get<InstrumentHolder>(); }

    // Calls the stand itself, so no ray has to find it, and then waits out the lock so that the
    // next call on a stand is not made too early.
    void Use(InstrumentHolder& stand) {
        stand.Interact();
        Wait(LOCK);
    }
    Victim& FaceVictim() {
        SceneObject& object = Scene().AddObject("Victim", Ahead(2.2f));
        object.SetLayer(LayerNamed("Person"));
        object.Add<SphereCollider>(0.2f);
        return object.Add<Victim>();
    }
    Garbage& FaceLitter(int piece, float metres) {
        Garbage& garbage = *Scene().FindAll<Garbage>().at(piece);
        // The collider's centre is put on the line of sight, not the object's origin, which may
        // lie beside it. The piece comes from the scene, and at() throws if there are too few.
        garbage.Object().SetPosition(Ahead(metres) - garbage.Object().Get<Collider>().Center());
        garbage.Object().SetActive(true);
        Wait(CHECK);
        return garbage;
    }
};

TEST_F(HandTools, GoToTheHandAndBackToWhereTheyStood) {
    const support::Feedback feedback;
    auto& bat = The<BatController>();
    const SceneObject& model = *bat.Object().FindChild("Model");
    // Taken before the stand is touched, because the return is measured against this pose.
    const Vec3 rest = model.Position();
    const Vec3 upright = model.Up();

    BatStand().Interact();
    // At 0.4 s the bat is not yet in hand, so the tap on Place must do nothing. The further 0.7 s
    // bring the wait to at least 1.1 s, which is LOCK.
    Wait(0.4f);
    EXPECT_FALSE(bat.IsInHand());
    Tap("Place"); // too soon
    Wait(0.7f);
    EXPECT_TRUE(bat.IsInHand());
    EXPECT_EQ(model.Layer(), ON_HAND_LAYER);
    EXPECT_TRUE(BatStand()._outline->IsEnabled());
    EXPECT_EQ(BatStand()._outline->GetColor(), colors::YELLOW);

    Press();
    Wait(0.2f);
    Tap("Place"); // in the middle of a swing
    Release();
    Wait(LOCK);
    EXPECT_TRUE(support::Near(model.Position(), rest));
    // Position alone would not show a tilt left over from the interrupted swing.
    EXPECT_TRUE(support::Near(model.Up(), upright));
    EXPECT_EQ(model.Layer(), DEFAULT_LAYER);
    EXPECT_FALSE(BatStand()._outline->IsEnabled());
    EXPECT_FALSE(CanTap("Place"));
    // The exact list also shows that the early tap on Place made no sound.
    EXPECT_EQ(feedback.sounds, (std::vector{sounds::TOOL_TAKE, sounds::BAT_SWING, sounds::TOOL_PLACE}));
}

TEST_F(HandTools, StayOnTheirStandWhileTheHandsAreFull) {
    Use(BatStand());
    Use(BroomStand());
    EXPECT_FALSE(The<BroomController>().IsInHand());

    Use(BatStand());
    // This time a carried box fills the hands instead of a tool.
    CarryOpen(Cola());
    Use(BroomStand());
    EXPECT_FALSE(The<BroomController>().IsInHand());
}

TEST_F(HandTools, GoBackByThemselvesWhenThePlayerTurnsToOtherWork) {
    struct Case {
        InstrumentHolder& stand;
        const char* target;
        bool kept;
    };
    // The targets differ only in their kind: CustomerNPC leaves the bat in hand but sends the
    // broom back. The bat's rows must end with one that sends it back, since a bat still in hand
    // would keep the broom on its stand.
    for (const auto& [stand, kind, kept] : {Case{BatStand(), "Table", true},
                                            {BatStand(), "CustomerNPC", true},
                                            {BatStand(), "InstrumentHolder", true},
                                            {BatStand(), "AdminPC", false},
                                            {BroomStand(), "Table", true},
                                            {BroomStand(), "InstrumentHolder", true},
                                            {BroomStand(), "CustomerNPC", false}}) {
        SCOPED_TRACE(stand.Object().Name() + " at " + kind);
        if (!stand._instrument->IsInHand()) {
            Use(stand);
        }
        support::Target& target = PointAt(kind);
        Tap("Interact");
        EXPECT_EQ(stand._instrument->IsInHand(), kept);
        EXPECT_EQ(target.uses, 1);
        // The next row puts its target at the same distance, so this one must be out of the way.
        SetInSight(target, false);
    }
}

TEST_F(HandTools, OnePressSwapsAToolForABox) {
    Use(BatStand());
    Drop(Cola(), Ahead(1.5f) - UP * 0.05f);
    // Without a current target the tap would swing the bat instead of taking the box, so the test
    // stops here if none is found.
    ASSERT_TRUE(WaitUntil([&] { return The<InteractController>().CurrentInteractable != nullptr; }, CHECK));
    Tap("Interact");
    EXPECT_FALSE(The<BatController>().IsInHand());
    EXPECT_TRUE(Hand().HasBox());
}

TEST_F(HandTools, TheBatHitsOnlyWhoIsInFrontOfIt) {
    const support::Feedback feedback;
    Use(BatStand());
    Victim& victim = FaceVictim();
    Tap("Interact");
    Wait(1);
    EXPECT_EQ(victim.hits, 1);

    // From 2.2 m to 4.5 m, out of the bat's reach. The second swing is still heard, hence two
    // swing sounds but one hit sound and one heavy pulse.
    victim.Object().SetPosition(Ahead(4.5f));
    Tap("Interact");
    Wait(1);
    EXPECT_EQ(victim.hits, 1);
    EXPECT_EQ(feedback.Count(sounds::BAT_SWING), 2);
    EXPECT_EQ(feedback.Count(sounds::BAT_HIT), 1);
    EXPECT_EQ(feedback.Count(HapticPreset::HeavyImpact), 1);
}

TEST_F(HandTools, TheBatReachesOutOfTheDoorwayButNotThroughAWallOrAWindow) {
    namespace layout = content::layout;
    struct Case {
        const char* through;
        Vec3 stand;
        float yaw;
        int hits;
    };
    Use(BatStand());
    // The last two places are 1.2 m short of the room's half width or depth, so a victim 2.2 m
    // ahead is about 1 m beyond the wall or door.
    for (const auto& [through, stand, yaw, hits] : {Case{"the doorway", {layout::DOOR_X, 0, 1.2f}, 180, 1},
                                                    {"a window", {4.6f, 0, 1.2f}, 180, 0},
                                                    {"the side wall", {layout::ROOM_HALF_WIDTH - 1.2f, 0, 3.5f}, 90, 0},
                                                    {"the roller door", {-5, 0, layout::ROOM_DEPTH - 1.2f}, 0, 0}}) {
        SCOPED_TRACE(through);
        The<PlayerController>().Object().SetPose(stand, FromEuler({0, yaw, 0}));
        Victim& victim = FaceVictim();
        Tap("Interact");
        Wait(1);
        EXPECT_EQ(victim.hits, hits);
        victim.Object().Destroy();
    }
}

TEST_F(HandTools, TheSwingEndsWithTheReleaseThoughATargetHasTakenTheButton) {
    Use(BatStand());
    Victim& victim = FaceVictim();
    Press();
    Wait(2);
    EXPECT_GE(victim.hits, 3);

    PointAt("Table");
    Release();
    // Lets a swing already under way finish before the count is cleared. The 2 s after that would
    // bring at least three hits if the button still counted as held.
    Wait(1);
    victim.hits = 0;
    Wait(2);
    EXPECT_EQ(victim.hits, 0);
}

TEST_F(HandTools, TheBroomSweepsWhileHeldAndMarksOnePieceAtATime) {
    auto& broom = The<BroomController>();
    Use(BroomStand());
    Garbage& behind = FaceLitter(0, 2.5f);
    EXPECT_TRUE(behind._outline->IsEnabled());
    Garbage& before = FaceLitter(1, 1.5f);
    EXPECT_FALSE(behind._outline->IsEnabled());

    Press();
    Wait(0.5f);
    EXPECT_TRUE(broom._effect->IsPlaying());
    // Nearer than both pieces, the table takes the button in mid-sweep. The half second swept so
    // far is not enough for the nearer piece, and the wait after the release must not finish it.
    support::Target& table = PointAt("Table", 0.7f);
    Release();
    Wait(2);
    EXPECT_FALSE(broom._effect->IsPlaying());
    EXPECT_TRUE(before.Object().IsActive());

    SetInSight(table, false);
    Tap("Interact", 0.6f);
    EXPECT_FALSE(before.Object().IsActive());
    // With the nearer piece swept away, the mark passes back to the one behind it.
    EXPECT_TRUE(behind._outline->IsEnabled());

    Tap("Place");
    EXPECT_FALSE(behind._outline->IsEnabled());
    Press();
    EXPECT_FALSE(broom.IsActive);
}

} // namespace
