#include "content/models/components/ComponentModels.h"
#include "content/world/ClubScene.h"
#include "content/world/Layout.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "game/club/PCComponent.h"
#include "game/core/PlayerController.h"
#include "game/data/PCComponentConfig.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

using namespace engine;

/// Metres between the places that the player is walked from.
constexpr float CELL = 0.25f;
/// The farthest corner of the near plane from the eyes, on a screen as wide as 21:9.
const float NEAR_CORNER = [] {
    const Vec2 spread = Vec2(21.0f / 9, 1) * std::tan(glm::radians(Camera().FieldOfView()) / 2);
    return Camera::NEAR_PLANE * glm::length(Vec3(spread, 1));
}();
/// Metres of floor that the triangles are sorted into.
constexpr float PATCH = 0.5f;

Vec3 NearestOnTriangle(Vec3 point, const std::array<Vec3, 3>& corners) {
    const auto [a, b, c] = corners;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const float d1 = glm::dot(ab, point - a);
    const float d2 = glm::dot(ac, point - a);
    const float d3 = glm::dot(ab, point - b);
    const float d4 = glm::dot(ac, point - b);
    const float d5 = glm::dot(ab, point - c);
    const float d6 = glm::dot(ac, point - c);
    const float va = d3 * d6 - d5 * d4;
    const float vb = d5 * d2 - d1 * d6;
    const float vc = d1 * d4 - d3 * d2;
    if (d1 <= 0 && d2 <= 0) {
        return a;
    }
    if (d3 >= 0 && d4 <= d3) {
        return b;
    }
    if (d6 >= 0 && d5 <= d6) {
        return c;
    }
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        return a + ab * (d1 / (d1 - d3));
    }
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        return a + ac * (d2 / (d2 - d6));
    }
    if (va <= 0 && d4 >= d3 && d5 >= d6) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    return a + (ab * vb + ac * vc) / (va + vb + vc);
}

/// The part of a triangle between two heights, as the corners of its outline.
std::vector<Vec3> SliceOf(const std::array<Vec3, 3>& corners, float low, float high) {
    std::vector<Vec3> slice;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 from = corners[i];
        const Vec3 to = corners[(i + 1) % corners.size()];
        if (from.y >= low && from.y <= high) {
            slice.push_back(from);
        }
        for (const float level : {low, high}) {
            if ((from.y - level) * (to.y - level) < 0) {
                slice.push_back(glm::mix(from, to, (level - from.y) / (to.y - from.y)));
            }
        }
    }
    return slice;
}

/// The club with every table furnished at its finest, and the player driven straight through its controller.
class PlayerTest : public support::EngineTest {
protected:
    using Cell = std::pair<int, int>;
    using Triangle = std::array<Vec3, 3>;

    PlayerTest() {
        Preferences::Current().SetInt("WorkTableCount", 8);
        Load(content::BuildClubScene);
        for (game::PCComponent* variant : Scene().FindAll<game::PCComponent>()) {
            variant->Object().SetActive(variant->_config->Stars() == content::MAX_STARS);
        }
        _body = Scene().FindObject("Player");
        _character = &_body->Get<CharacterController>();
        _body->Get<game::PlayerController>().SetEnabled(false);
        Step();
        _eyeHeight = _body->Get<game::PlayerController>()._cameraContainer->LocalPosition().y;
        GatherTrianglesAtEyeHeight();
    }

    /// Walks at full speed for that many frames, and tells how near the eyes came to a surface.
    float Walk(Vec3 direction, int frames) {
        float nearest = INFINITY;
        for (int frame = 0; frame < frames; ++frame) {
            _character->SimpleMove(direction * SPEED);
            nearest = std::min(nearest, Clearance(_body->Position() + UP * _eyeHeight));
        }
        return nearest;
    }

    /// Every place of the room that the player can walk to from the start, in steps of a cell.
    std::map<Cell, Vec3> ReachableCells() {
        std::map<Cell, Vec3> reached;
        std::vector<Cell> frontier{Cell{}};
        _body->SetPosition(CentreOf({}));
        reached[{}] = CentreOf({});
        while (!frontier.empty()) {
            const Cell cell = frontier.back();
            frontier.pop_back();
            for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
                const Cell next{cell.first + step.first, cell.second + step.second};
                const Vec3 goal = CentreOf(next);
                if (reached.contains(next) || goal.z < 0 || goal.z > content::layout::ROOM_DEPTH) {
                    continue;
                }
                _body->SetPosition(reached[cell]);
                Stride(Normalized(goal - reached[cell]), int(std::ceil(CELL / (SPEED * Time::Delta()))));
                if (glm::length(Flattened(_body->Position() - goal)) < 0.05f) {
                    reached[next] = goal;
                    frontier.push_back(next);
                }
            }
        }
        return reached;
    }

    /// The same, without looking.
    void Stride(Vec3 direction, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _character->SimpleMove(direction * SPEED);
        }
    }

    /// In the world.
    static void ForEachTriangle(const MeshRenderer& renderer, const std::function<void(const Triangle&)>& visit) {
        const Mesh& mesh = *renderer.GetMesh();
        for (const auto& part : mesh.parts) {
            for (std::size_t first = 0; first < part.size(); first += 3) {
                Triangle corners;
                for (std::size_t i = 0; i < 3; ++i) {
                    corners[i] = renderer.Object().ToWorld(mesh.vertices[part[first + i]].position);
                }
                visit(corners);
            }
        }
    }

    static constexpr float SPEED = 3.8f; // metres a second

    SceneObject* _body = nullptr;
    CharacterController* _character = nullptr;
    float _eyeHeight = 0;

private:
    static Cell PatchOf(Vec3 point) { return {int(std::floor(point.x / PATCH)), int(std::floor(point.z / PATCH))}; }

    static Vec3 CentreOf(Cell cell) {
        return content::layout::PLAYER_START.position + Vec3(float(cell.first), 0, float(cell.second)) * CELL;
    }

    /// From the eyes to the nearest surface of the scenery, its furniture and what stands on it.
    float Clearance(Vec3 eyes) const {
        float nearest = INFINITY;
        if (const auto patch = _triangles.find(PatchOf(eyes)); patch != _triangles.end()) {
            for (const Triangle& corners : patch->second) {
                nearest = std::min(nearest, glm::distance(eyes, NearestOnTriangle(eyes, corners)));
            }
        }
        return nearest;
    }

    void GatherTrianglesAtEyeHeight() {
        for (const MeshRenderer* renderer : Scene().FindAll<MeshRenderer>()) {
            const SceneObject& object = renderer->Object();
            if (!object.IsActive() || object.FindAbove<game::PlayerController>()) {
                continue;
            }
            ForEachTriangle(*renderer, [&](const Triangle& corners) {
                const Vec3 low = glm::min(corners[0], glm::min(corners[1], corners[2])) - NEAR_CORNER;
                const Vec3 high = glm::max(corners[0], glm::max(corners[1], corners[2])) + NEAR_CORNER;
                if (low.y > _eyeHeight || high.y < _eyeHeight) {
                    return;
                }
                for (int x = PatchOf(low).first; x <= PatchOf(high).first; ++x) {
                    for (int z = PatchOf(low).second; z <= PatchOf(high).second; ++z) {
                        _triangles[{x, z}].push_back(corners);
                    }
                }
            });
        }
    }

    /// Those that reach within the near plane's corner of the eyes' height, by patch of the floor.
    std::map<Cell, std::vector<Triangle>> _triangles;
};

TEST_F(PlayerTest, PressedIntoAnythingTheEyesStayClearOfItAndThereIsAWayOn) {
    constexpr int DIRECTIONS = 8;
    constexpr int FRAMES_PRESSING = 18;
    constexpr int FRAMES_TRYING = 8;
    /// Less than this in a few frames is stuck.
    constexpr float LEAST_HEADWAY = 0.05f;
    const std::map<Cell, Vec3> reached = ReachableCells();
    ASSERT_GT(reached.size(), 1000U);

    std::set<std::string> tooNear;
    std::set<std::string> pockets;
    for (const auto& [cell, place] : reached) {
        bool isAtTheEdge = false;
        for (int x = -1; x <= 1; ++x) {
            for (int z = -1; z <= 1; ++z) {
                isAtTheEdge |= !reached.contains({cell.first + x, cell.second + z});
            }
        }
        for (int i = 0; isAtTheEdge && i < DIRECTIONS; ++i) {
            const Quat yaw = FromEuler({0, 360.0f * float(i) / DIRECTIONS, 0});
            const std::string where = fmt::format("from ({:.2f}, {:.2f}) going {}", place.x, place.z, i);
            _body->SetPosition(place);
            if (Walk(yaw * FORWARD, FRAMES_PRESSING) < NEAR_CORNER) {
                tooNear.insert(where);
            }
            // Ahead and to both sides blocked is a pocket, which only lets the player back out.
            const Vec3 rest = _body->Position();
            const bool isHeld = std::ranges::all_of(std::array{FORWARD, -RIGHT, RIGHT}, [&](Vec3 way) {
                _body->SetPosition(rest);
                Stride(yaw * way, FRAMES_TRYING);
                return glm::length(Flattened(_body->Position() - rest)) < LEAST_HEADWAY;
            });
            if (isHeld) {
                pockets.insert(where);
            }
        }
    }
    EXPECT_TRUE(tooNear.empty()) << tooNear.size() << " times, as " << *tooNear.begin();
    EXPECT_TRUE(pockets.empty()) << pockets.size() << " times, as " << *pockets.begin();
}

TEST_F(PlayerTest, WalkedIntoAPlantFromAnySideTheEyesKeepOutOfItsLeaves) {
    // What has leaves, by the name that it stands under in the room or the street.
    constexpr std::array PLANTS{"Palm", "Planter", "SillPlant", "Hedge", "Tree"};
    /// Leaves this near above or below the eyes surround them.
    constexpr float HEAD = 0.25f;
    constexpr int HEADINGS = 16;
    constexpr std::array ASIDE{-0.3f, 0.0f, 0.3f}; ///< metres to the side of the leaves' middle that a walk aims
    constexpr float RUN_UP = 1.2f;                 ///< metres from the leaves to where a walk starts
    constexpr int FRAMES = 60;
    // As far as the body keeps them from a wall.
    const float clearance = _character->Capsule().radius - 0.01f;

    std::set<std::string> found;
    for (const MeshRenderer* renderer : Scene().FindAll<MeshRenderer>()) {
        const SceneObject* parent = renderer->Object().Parent();
        if (!parent || std::ranges::find(PLANTS, parent->Name()) == PLANTS.end()) {
            continue;
        }
        const SceneObject& plant = *parent;
        found.insert(plant.Name());
        // In the plant's own space.
        Bounds leaves;
        ForEachTriangle(*renderer, [&](const Triangle& corners) {
            for (const Vec3 point : SliceOf(corners, _eyeHeight - HEAD, _eyeHeight + HEAD)) {
                leaves.Include(plant.ToLocal(point));
            }
        });
        if (leaves.IsEmpty()) {
            continue;
        }
        const float reach = glm::length(Flattened(leaves.Size())) / 2 + RUN_UP;
        for (int heading = 0; heading < HEADINGS; ++heading) {
            for (const float aside : ASIDE) {
                const Quat yaw = FromEuler({0, 360.0f * float(heading) / HEADINGS, 0});
                _body->SetPosition(
                    Flattened(plant.ToWorld(leaves.Centre()) + yaw * (FORWARD * -reach + RIGHT * aside)));
                float nearest = INFINITY;
                for (int frame = 0; frame < FRAMES; ++frame) {
                    _character->SimpleMove(yaw * FORWARD * SPEED);
                    nearest = std::min(nearest, leaves.DistanceTo(plant.ToLocal(_body->Position() + UP * _eyeHeight)));
                }
                EXPECT_GE(nearest, clearance)
                    << plant.Name() << " at (" << plant.Position().x << ", " << plant.Position().z
                    << "), walked into going " << heading << ", " << aside << " m aside";
            }
        }
    }
    EXPECT_EQ(found, std::set<std::string>(PLANTS.begin(), PLANTS.end()));
}

} // namespace
