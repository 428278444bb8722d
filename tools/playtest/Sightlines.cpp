#include "playtest/Sightlines.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace playtest {
namespace {

using namespace engine;

/// Wider than the player, who cuts corners a little.
constexpr float WALKER_RADIUS = 0.5f;
/// Metres from a thing to the places that are tried for standing, nearest first.
constexpr float STANDING_DISTANCES[] = {1.2f, 1.8f, 2.5f};
/// How much of the crosshair's range is relied on.
constexpr float RANGE_SHARE = 0.95f;
/// Well within the reach of both tools.
constexpr float TOOL_SIGHT = 2.7f;
/// How far to the side the crosshair may stray and still be on the object.
constexpr float AIM_SLACK = 0.015f;

/// Points of a collider, as fractions of its size from its middle.
constexpr Vec3 AIM_POINTS[] = {{0, 0, 0},     {0, 0.35f, 0},        {0.4f, 0.3f, 0},      {-0.4f, 0.3f, 0},
                               {0, -0.3f, 0}, {0.4f, 0.45f, -0.3f}, {-0.4f, 0.45f, -0.3f}};

bool IsClutter(const Club& club, const SceneObject& object) {
    // A table's collider reaches down to the floor only while it is dirty or an open box is carried.
    const auto* table = object.Find<game::Table>();
    return object.Find<game::BoxBase>() || object.Find<game::CustomerNPC>() ||
           (table && (table->HasGarbage() || club.hand.CanPlace()));
}

/// What customers walk around, and what they sit down in but the player bumps into: a table's chair, and the part of
/// its enlarged collider that stands out beside it.
NavigationGeometry PlayersGeometry(const Club& club) {
    constexpr Vec3 CHAIR_SIZE{0.5f, 2, 0.55f};
    constexpr Vec3 OVERHANG_SIZE{1.8f, 2, 0.3f};
    constexpr Vec3 SEAT_TO_OVERHANG{0, 0, 0.2f};
    NavigationGeometry geometry = club.scene.GetSystem<Navigation>().Mesh().Geometry();
    for (const game::Table* table : club.tables._tables) {
        const Mat4 seat =
            glm::translate(Mat4(1), table->NpcPos().Position()) * glm::mat4_cast(table->NpcPos().Rotation());
        geometry.obstacles.push_back(glm::scale(seat, CHAIR_SIZE));
        geometry.obstacles.push_back(glm::scale(glm::translate(seat, SEAT_TO_OVERHANG), OVERHANG_SIZE));
    }
    return geometry;
}

} // namespace

Sightlines::Sightlines(const Club& club) : _club(club), _mesh(PlayersGeometry(club), WALKER_RADIUS) {}

std::unique_ptr<NavigationMesh> Sightlines::MeshRoundPeople() const {
    NavigationGeometry geometry = _mesh.Geometry();
    for (const Collider* body : _club.scene.FindAll<CapsuleCollider>()) {
        if (body->IsRunning() && body->Object().Layer() == LayerNamed("Person")) {
            geometry.obstacles.push_back(glm::scale(glm::translate(Mat4(1), body->WorldCenter()), body->Size()));
        }
    }
    return std::make_unique<NavigationMesh>(std::move(geometry), WALKER_RADIUS);
}

std::optional<Vec3> Sightlines::AimFrom(Vec3 stand, const SceneObject& object) const {
    return Aim(stand, object, false);
}

std::optional<Sightline> Sightlines::Find(const SceneObject& object, bool throughClutter) const {
    std::optional<Sightline> best;
    float shortest = INFINITY;
    for (const float radius : STANDING_DISTANCES) {
        // The farthest is for a box that has fallen behind the furniture.
        if (best && radius == std::ranges::max(STANDING_DISTANCES)) {
            break;
        }
        for (int degrees = 0; degrees < 360; degrees += 20) {
            const Vec3 wanted = Flattened(CentreOf(object)) + FromEuler({0, degrees, 0}) * FORWARD * radius;
            const std::optional<Vec3> stand = _mesh.NearestPosition(wanted, 0.5f);
            if (!stand || glm::distance(*stand, _club.player.Object().Position()) >= shortest) {
                continue;
            }
            const std::optional<Vec3> aim = Aim(*stand, object, throughClutter);
            if (const float length = aim ? WalkLength(*stand).value_or(INFINITY) : INFINITY; length < shortest) {
                shortest = length;
                best = {*stand, *aim};
            }
        }
    }
    return best;
}

std::optional<Vec3> Sightlines::Aim(Vec3 stand, const SceneObject& object, bool throughClutter) const {
    const Vec3 eyes = stand + _club.player._cameraContainer->LocalPosition();
    const LayerMask layers{_club.interaction._interactableLayer.bits | 1U << object.Layer()};
    const float range = object.Find<game::BoxBase>() ? _club.interaction._interactRange * RANGE_SHARE : TOOL_SIGHT;
    const auto finds = [&](Vec3 point) {
        const auto hit = _club.scene.GetSystem<Physics>().Raycast({eyes, Normalized(point - eyes)}, range, layers);
        return hit &&
               (&hit->collider->Object() == &object || (throughClutter && IsClutter(_club, hit->collider->Object())));
    };
    for (const Collider* collider : object.FindAll<Collider>()) {
        for (const Vec3 fraction : AIM_POINTS) {
            const Vec3 point = object.ToWorld(collider->Center() + collider->Size() * fraction);
            const Quat view = LookRotation(point - eyes);
            const Vec3 across = view * RIGHT * AIM_SLACK;
            const Vec3 up = view * UP * AIM_SLACK;
            if (finds(point) &&
                std::ranges::all_of(std::array{point + across, point - across, point + up, point - up}, finds)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<float> Sightlines::WalkLength(Vec3 to) const {
    const std::vector<Vec3> corners = _mesh.FindPath(_club.player.Object().Position(), to);
    if (corners.empty() || glm::distance(corners.back(), to) > 0.1f) {
        return std::nullopt;
    }
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

Vec3 CentreOf(const SceneObject& object) {
    const auto* collider = object.Find<Collider>();
    return collider ? collider->WorldCenter() : object.Position();
}

} // namespace playtest
