/*
 * Puts every character of the cast into one scene and tests their animation and ragdolls through
 * the bones' positions. The fixture builds the floor, an inactive player and the skins; the tests
 * then drive the animators directly or step the app.
 */
#include "content/templates/Skins.h"

#include "content/catalogue/Cast.h"
#include "content/models/people/Gaits.h"
#include "content/world/Solidity.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/PlayerController.h"
#include "game/customers/Skin.h"
#include "tests/support/EngineTest.h"

namespace content {
namespace {

using engine::SceneObject;

/// The whole cast in a row on a floor, facing +z, with the player far ahead of them.
class SkinsTest : public support::EngineTest {
protected:
    SkinsTest() {
        Load([](engine::Scene& scene) {
            SetLayerSolidity(scene);
            scene.AddObject("Floor").Add<engine::BoxCollider>(Vec3(100, 1, 100), Vec3(0, -0.5f, 0));
        });
        SceneObject& player = Scene().AddObject("Player", {0, 0, 100});
        // Switched off before the controller is added, as the player serves here only as an object
        // to hand to Construct.
        player.SetActive(false);
        auto& controller = player.Add<game::PlayerController>();
        for (const Character& character : Cast()) {
            // Places the characters 3 metres apart along x, at 0, 3, 6 and so on.
            game::Skin& skin = AddSkin(Scene().AddObject("Person", {3 * skins.size(), 0, 0}), character);
            skin.Construct(controller);
            skin.Object().SetActive(true);
            skins.push_back(&skin);
        }
    }

    static SceneObject& Bone(const game::Skin& skin, skeleton::Bone bone) {
        return *skin.Object().FindChild(skeleton::JOINTS[bone].name);
    }

    // The scene owns the skins; these are only pointers into it.
    std::vector<game::Skin*> skins;
};

TEST_F(SkinsTest, AFootThatIsDownDoesNotSlide) {
    for (const bool runs : {false, true}) {
        for (game::Skin* skin : skins) {
            SCOPED_TRACE(skin->Object().Name());
            engine::Animator& animator = *skin->Animator;
            animator.SetBool("Walk", true);
            animator.SetBool("Run", runs);
            // Gives the gait a second to settle in before measuring.
            animator.Advance(1);

            constexpr float STEP = 0.01f;
            const SceneObject& foot = Bone(*skin, skeleton::RIGHT_FOOT);
            const Vec3 ball(0, -skeleton::ANKLE_HEIGHT, skeleton::BALL_AHEAD);
            int stepsDown = 0;
            float slid = 0;
            for (int step = 0; step < 100; ++step) {
                const Vec3 before = foot.ToWorld(ball);
                animator.Advance(STEP);
                const Vec3 after = foot.ToWorld(ball);
                EXPECT_GT(after.y, -0.01f);
                // The ball counts as down only if it is within 3 millimetres of the floor both
                // before and after the step.
                if (std::max(before.y, after.y) < 0.003f) {
                    ++stepsDown;
                    // The character walks on the spot, so a planted foot must travel backwards at
                    // walking speed. At 2 metres a second it would move -0.02 in z each step, and
                    // adding 0.02 leaves a slip of zero.
                    slid += std::abs(after.z - before.z + (runs ? RUNNING_SPEED : WALKING_SPEED) * STEP);
                }
            }
            // Without this, a foot that never touched the floor would pass with no slip at all.
            EXPECT_GT(stepsDown, 20);
            EXPECT_LT(slid, 0.05f);
        }
    }
}

TEST_F(SkinsTest, FallsAwayFromThePlayerAndStandsAgain) {
    Step();
    for (game::Skin* skin : skins) {
        skin->ToggleRagdoll(true);
    }
    // Uneven frames must not shake a body loose.
    for (int frame = 0; frame < 200; ++frame) {
        // Every seventh frame lasts only 0.2 milliseconds, starting with the first.
        App().Step(frame % 7 == 0 ? 0.0002f : FRAME);
    }
    for (game::Skin* skin : skins) {
        SCOPED_TRACE(skin->Object().Name());
        const SceneObject& head = Bone(*skin, skeleton::HEAD);
        EXPECT_NEAR(head.Position().y, 0.2f, 0.2f);
        // The player stands at z = 100, so falling away means towards negative z.
        EXPECT_LT(head.Position().z, -0.5f);

        skin->ToggleRagdoll(false);
        Step();
        // Measured in the skin's own space, so it holds wherever the body came to rest.
        EXPECT_TRUE(support::Near(skin->Object().ToLocal(head.Position()), {0, 1.36f, 0}, 0.08f));
    }
}

TEST_F(SkinsTest, ScoldingThatIsCutShortDoesNotFollowTheGoodbye) {
    engine::Animator& animator = *skins.front()->Animator;
    // The second trigger comes while the first scolding is still playing. If it stayed pending, it
    // would start another one after the goodbye.
    for (int mistake = 0; mistake < 2; ++mistake) {
        animator.SetTrigger("Arguing");
        Wait(0.3f);
        EXPECT_EQ(animator.StateName(), "Argue");
    }
    animator.SetTrigger("Bye");
    // Set before any time passes, so the index is in place when the animator acts on the trigger.
    animator.SetInteger("ByeIndex", 1);
    Wait(2);
    EXPECT_EQ(animator.StateName(), "Cheer");
}

} // namespace
} // namespace content
