/*
 * Runs a GarbageManager in a small scene and follows pieces from appearing on the floor, through
 * sweeping, to their return. Pieces are told apart by whether their object is active, and time
 * passes only through Wait and Step.
 */
#include "game/club/Garbage.h"
#include "game/club/GarbageManager.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

class Litter : public support::EngineTest {
protected:
    void SetUp() override {
        Load([](engine::Scene& scene) {
            auto& manager = scene.AddObject("Litter", {10, 1, 20}).Add<GarbageManager>();
            manager._spawnAreaSize = {4, 1};
            manager._garbageTemplate.assign(3, [](SceneObject& root) -> Garbage& {
                root.AddChild("Look");
                return root.Add<Garbage>();
            });
        });
        Step();
    }

    std::vector<Garbage*> OnTheFloor() {
        std::vector<Garbage*> pieces = Scene().FindAll<Garbage>();
        // The search also returns pieces that are switched off, so those are removed here.
        std::erase_if(pieces, [](const Garbage* piece) { return !piece->Object().IsActive(); });
        return pieces;
    }
    void Sweep(Garbage& piece, bool sweeping, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            piece.Cleaning(sweeping);
            Step();
        }
    }
};

TEST_F(Litter, TurnsUpInItsAreaEveryHalfMinuteUntilThePoolIsOut) {
    Wait(29);
    ASSERT_EQ(OnTheFloor().size(), 1U);
    EXPECT_EQ(OnTheFloor().front()->Object().Children().front()->LocalScale(), Vec3(1));
    Wait(2);
    EXPECT_EQ(OnTheFloor().size(), 2U);

    Wait(200);
    EXPECT_EQ(OnTheFloor().size(), 6U);
    for (const Garbage* piece : OnTheFloor()) {
        const Vec3 position = piece->Object().Position();
        // Clamping leaves a position unchanged only if it is within bounds: a 4 by 1 area around
        // (10, 1, 20) spans x 8 to 12 and z 19.5 to 20.5.
        EXPECT_EQ(position, glm::clamp(position, Vec3(8, 1, 19.5f), Vec3(12, 1, 20.5f)));
    }
}

TEST_F(Litter, GoesAfterOneSecondOfSweepingInAllAndComesBackWhole) {
    // One piece at the start and one every 30 seconds makes six by 150, so the piece swept below
    // is the only one free to come back.
    Wait(160);
    Garbage& piece = *OnTheFloor().front();
    Sweep(piece, true, 30);
    Sweep(piece, false, 120);
    // The pause neither counts nor resets: 30 + 29 = 59 swept frames leave the piece, and two more
    // remove it.
    Sweep(piece, true, 29);
    EXPECT_TRUE(piece.Object().IsActive());
    Sweep(piece, true, 2);
    EXPECT_FALSE(piece.Object().IsActive());
    EXPECT_TRUE(AnalyticsEventLogger::HasEventBeenLogged("clean_trash_with_mop"));

    Wait(30);
    Sweep(piece, true, 30);
    EXPECT_TRUE(piece.Object().IsActive());
}

} // namespace
