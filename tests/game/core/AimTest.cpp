/*
 * Compares what a player sees under the crosshair with what the interaction picks as its target.
 * The fixture collects the opaque triangles in the scene, casts its own rays against them to learn
 * which object shows at a point, turns the view there and reads the controller's current target.
 * Because the first half works from meshes and the second from the game, a difference between them
 * shows up as a miss. The triangles are collected once per call, so boxes must have come to rest
 * before aiming begins.
 */
#include "engine/math/RandomGenerator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PlayerController.h"
#include "tests/game/core/CrosshairTest.h"

using namespace engine;
using namespace game;

namespace {

/// A drawn triangle in the world, with the object it belongs to.
struct Face {
    Vec3 a;
    // Edges from a, not corners: a + toB * u + toC * v is on the triangle while u and v are not
    // negative and add up to at most 1.
    Vec3 toB;
    Vec3 toC;
    // Null for scenery that belongs to nothing usable; it is kept because it can still hide what
    // is behind it.
    const SceneObject* object;

    /// How far along the ray it is hit from the front, which is the side that is drawn.
    std::optional<float> Hit(Vec3 origin, Vec3 direction) const {
        // This is the Möller–Trumbore test. With a at the origin, toB (1, 0, 0) and toC (0, 1, 0),
        // a ray from (0.25, 0.25, 1) along (0, 0, -1) gives determinant 1, u and v 0.25 and
        // distance 1.
        const Vec3 across = glm::cross(direction, toC);
        const float determinant = glm::dot(toB, across);
        // Negative means the triangle is seen from behind and zero that it is edge-on; the small
        // threshold also keeps the divisions below from blowing up.
        if (determinant <= 1e-12f) {
            return std::nullopt;
        }
        const Vec3 offset = origin - a;
        const float u = glm::dot(offset, across) / determinant;
        const Vec3 up = glm::cross(offset, toB);
        const float v = glm::dot(direction, up) / determinant;
        const float distance = glm::dot(toC, up) / determinant;
        // The distance is in metres only for a direction of length 1, so callers normalize theirs.
        // Zero or less lies behind the origin.
        return u >= 0 && v >= 0 && u + v <= 1 && distance > 0 ? std::optional(distance) : std::nullopt;
    }
};

/// Aims the crosshair at points of what is drawn, as a player would, and asks the interaction what it has found.
class Aim : public support::CrosshairTest {
protected:
    /// Points of the object that the crosshair was put on, and those of them that did not make it the target.
    struct Tally {
        int seen = 0;
        int missed = 0;
        float nearest = INFINITY; ///< metres from the eyes to the nearest of them
        float farthest = 0;
    };

    // Aims at random points of the object from a player standing at `stand`. At most 20 tries are
    // made for each point asked for, so a mostly hidden object yields fewer than `points`; callers
    // check `seen` before they trust `missed`.
    Tally AimAllOver(const SceneObject& object, Vec3 stand, int points) {
        auto& player = The<PlayerController>();
        player.SetEnabled(false); // so that the test alone turns the view
        const std::vector<Face> faces = DrawnFaces();
        std::vector<const Face*> own;
        for (const Face& face : faces) {
            // These pointers lead into `faces`, which must not change from here on.
            own.push_back(face.object == &object ? &face : nullptr);
        }
        std::erase(own, nullptr);
        if (own.empty()) {
            ADD_FAILURE() << object.Name() << " is not drawn";
            return {};
        }

        const Vec3 eyes = stand + player._cameraContainer->LocalPosition();
        Tally tally;
        // The fixed seed picks the same points in every run, so a failure can be repeated.
        RandomGenerator random(7);
        for (int tries = 0; tally.seen < points && tries < points * 20; ++tries) {
            const Face& face = *own[random.Range(0, int(own.size()))];
            const float u = random.Range(0.0f, 1.0f);
            // Limiting v to what u leaves keeps the point on the triangle: with u at 0.7, v goes
            // no further than 0.3.
            const float v = random.Range(0.0f, 1.0f - u);
            const Vec3 point = face.a + face.toB * u + face.toC * v;
            // Owners are compared, not triangles, so a point also counts if another part of the
            // same object is in front of it.
            if (FirstDrawn(faces, eyes, Normalized(point - eyes)) != &object) {
                continue; // hidden, or seen from behind
            }
            const Vec3 view = ToEuler(LookRotation(point - eyes));
            // The body takes only the turn to the side and the camera container the tilt, so the
            // two together look along the line to the point.
            player.Object().SetPose(stand, FromEuler({0, view.y, 0}));
            player._cameraContainer->SetLocalEuler({view.x, 0, 0});
            // The controller needs time to look again; read at once, the target would be that of
            // the previous point.
            Wait(CHECK);
            ++tally.seen;
            tally.nearest = std::min(tally.nearest, glm::distance(eyes, point));
            tally.farthest = std::max(tally.farthest, glm::distance(eyes, point));
            const IInteractable* target = The<InteractController>().CurrentInteractable;
            // No target at all is a miss too. The interface does not give its object, so the cast
            // goes across to Component, which relies on every interactable being one.
            tally.missed += !target || &dynamic_cast<const Component*>(target)->Object() != &object;
        }
        return tally;
    }

private:
    std::vector<Face> DrawnFaces() {
        std::vector<Face> faces;
        for (const MeshRenderer* renderer : Scene().FindAll<MeshRenderer>()) {
            const SceneObject& object = renderer->Object();
            // What the player carries is left out, so that it does not count as covering the view.
            if (!object.IsActive() || object.Layer() == ON_HAND_LAYER) {
                continue;
            }
            const SceneObject* owner = &object;
            // A mesh often hangs below the object that can be used, so the nearest ancestor with
            // an interactable owns the triangle. The walk ends in null at the top.
            while (owner && !owner->Find<IInteractable>()) {
                owner = owner->Parent();
            }
            const Mesh& mesh = *renderer->GetMesh();
            const auto corner = [&](std::uint32_t index) { return object.ToWorld(mesh.vertices[index].position); };
            for (std::size_t part = 0; part < mesh.parts.size(); ++part) {
                // Parts and materials are paired by index, and `at` throws if a mesh has more
                // parts than its renderer has materials.
                if (renderer->Materials().at(part)->blend != Blend::Opaque) {
                    continue; // seen through
                }
                const std::vector<std::uint32_t>& indices = mesh.parts[part];
                for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                    const Vec3 a = corner(indices[i]);
                    faces.push_back({a, corner(indices[i + 1]) - a, corner(indices[i + 2]) - a, owner});
                }
            }
        }
        return faces;
    }

    // Returns null both when nothing is hit and when the nearest triangle is scenery. Callers
    // compare with a real object, so the two need not be told apart.
    static const SceneObject* FirstDrawn(const std::vector<Face>& faces, Vec3 origin, Vec3 direction) {
        const SceneObject* first = nullptr;
        float nearest = INFINITY;
        for (const Face& face : faces) {
            if (const auto distance = face.Hit(origin, direction); distance && *distance < nearest) {
                nearest = *distance;
                first = face.object;
            }
        }
        return first;
    }
};

TEST_F(Aim, ABoxOnTheFloorIsTheTargetWhereverItShowsUnderTheCrosshair) {
    struct Case {
        const char* box;
        float metres; ///< from the box to where the player stands
        float degrees;
    };
    const SceneObject& products = Drop(Cola()).Object();
    const SceneObject& parts = Drop(Model(ComponentType::Case), FREE_FLOOR + Vec3(-1.5f, 0, 0.5f)).Object();
    Wait(1);
    // As far as the whole of a box is within reach.
    for (const auto& [box, metres, degrees] : {Case{"products", 1.2f, 0},
                                               {"products", 2.0f, 120},
                                               {"products", 2.8f, 240},
                                               {"parts", 1.5f, 200},
                                               {"parts", 2.4f, 80},
                                               {"parts", 2.8f, 320}}) {
        const SceneObject& object = box == std::string_view("products") ? products : parts;
        // The player stands on the floor, `metres` away from the box in the direction that FORWARD
        // takes when turned by `degrees`.
        const Vec3 stand = Flattened(object.Position()) + FromEuler({0, degrees, 0}) * FORWARD * metres;
        SCOPED_TRACE(fmt::format("{} from {} m", box, metres));
        const Tally tally = AimAllOver(object, stand, 20);
        EXPECT_EQ(tally.seen, 20);
        EXPECT_EQ(tally.missed, 0);
    }
}

TEST_F(Aim, ABoxAtTheEdgeOfReachIsTheTargetAllOverOrNotAtAll) {
    struct Case {
        const char* box;
        float metres; ///< from the box to where the player stands
        float degrees;
        bool inReach;
    };
    const SceneObject& products = Drop(Cola()).Object();
    const SceneObject& parts = Drop(Model(ComponentType::Case), FREE_FLOOR + Vec3(-1.5f, 0, 0.5f)).Object();
    Wait(1);
    // Read from the controller, so the expectations follow the range if it changes; the distances
    // in the table have to straddle it.
    const float reach = The<InteractController>()._interactRange;
    for (const auto& [box, metres, degrees, inReach] : {Case{"products", 3.1f, 0, true},
                                                        {"products", 3.3f, 120, true},
                                                        {"products", 3.6f, 240, false},
                                                        {"parts", 3.1f, 200, true},
                                                        {"parts", 3.3f, 80, true},
                                                        {"parts", 3.6f, 200, false}}) {
        const SceneObject& object = box == std::string_view("products") ? products : parts;
        const Vec3 stand = Flattened(object.Position()) + FromEuler({0, degrees, 0}) * FORWARD * metres;
        SCOPED_TRACE(fmt::format("{} from {} m", box, metres));
        const Tally tally = AimAllOver(object, stand, 20);
        EXPECT_EQ(tally.seen, 20);
        if (inReach) {
            EXPECT_LT(tally.nearest, reach);
            // Without this the case would prove little: the box has to have points on both sides
            // of the limit, and even those beyond it must find the target.
            EXPECT_GT(tally.farthest, reach) << "the box reaches beyond";
            EXPECT_EQ(tally.missed, 0);
        } else {
            EXPECT_GT(tally.nearest, reach);
            // Every point is out of reach, so each one must miss.
            EXPECT_EQ(tally.missed, tally.seen);
        }
    }
}

TEST_F(Aim, TheRayGoesBeyondReachAsFarAsAnythingThatCanBeUsedIsLarge) {
    const auto expectWithinRay = [&](std::string_view moment) {
        SCOPED_TRACE(moment);
        for (const Collider* collider : Scene().FindAll<Collider>()) {
            if (collider->Object().Find<IInteractable>()) {
                // The length of the scaled size is the box's diagonal, the longest way through it:
                // 0.3 by 0.4 by 1.2 gives 1.3. The absolute value allows for mirrored scales.
                const Vec3 size = glm::abs(collider->Size() * collider->Object().Scale());
                EXPECT_LE(glm::length(size), The<InteractController>()._largestTargetSize) << collider->Object().Name();
            }
        }
    };
    Drop(Cola());
    Drop(Model(ComponentType::Case));
    Wait(1);
    expectWithinRay("boxes on the floor");

    // The tables grow to take in what stands on them.
    CarryOpen(Model(ComponentType::Mouse));
    Wait(1);
    expectWithinRay("an open box in the hand");
    // The open box is gone before the table gets dirty, so the dirt alone accounts for its size in
    // the last check.
    ThrowAway();
    Table(1).ExitClient(nullptr);
    Wait(1);
    ASSERT_TRUE(Table(1).HasGarbage());
    expectWithinRay("a dirty table");
}

TEST_F(Aim, TheFirstBoxOfTheTutorialIsTheTargetWhereverItShowsFromWhereThePlayerStarts) {
    Launch(Tutorial::AsStored);
    Wait(1); // till its first step shows the box
    const SceneObject& box = *Scene().FindObject("Monitor box");
    // The player stays where the launch put them, since this is the view in which the first box
    // has to be found.
    const Tally tally = AimAllOver(box, The<PlayerController>().Object().Position(), 40);
    EXPECT_EQ(tally.seen, 40);
    EXPECT_EQ(tally.missed, 0);
}

} // namespace
