/*
 * Throws one box again and again from a grid of positions and view angles close to a wall, and
 * checks after each throw that it has not passed through. The box is picked up from wherever the
 * last throw left it.
 */
#include "content/world/Layout.h"
#include "game/core/PlayerController.h"
#include "game/presentation/AdsManager.h"
#include "tests/game/goods/GoodsTest.h"

namespace {

using namespace engine;
namespace layout = content::layout;

class Throws : public support::GoodsTest {};

TEST_F(Throws, AtTheRacksAndTheCartNeverGoThroughTheWallBehindThem) {
    game::BoxBase& box = Drop(Model(game::ComponentType::Case));
    game::PlayerController& player = The<game::PlayerController>();
    // The player must not move out of the pose set below. Some 380 throws of 0.8 seconds make
    // about five minutes, long enough for an advertisement to come due and interfere.
    player.SetEnabled(false);
    The<game::AdsManager>().SetEnabled(false);
    for (float z = 5.8f; z < 7.2f; z += 0.1f) {
        for (float yaw = -120; yaw <= -40; yaw += 10) {
            for (const float pitch : {0.0f, 20.0f, 40.0f}) {
                player.Object().SetPose({z < 6.9f ? -5.74f : -5.4f, 0, z}, FromEuler({0, yaw, 0}));
                player._cameraContainer->SetLocalEuler({pitch, 0, 0});
                box.Interact();
                ThrowAway();
                Wait(0.2f);
                ASSERT_GT(box.Object().Position().x, -layout::ROOM_HALF_WIDTH - 0.05f)
                    << z << ", " << yaw << ", " << pitch;
            }
        }
    }
}

} // namespace
