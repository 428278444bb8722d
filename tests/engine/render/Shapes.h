/*
 * Builds two kinds of mesh, a box and a prism, each with a single part. Both go face by face,
 * appending the vertices first and then the indices that join them. Faces share no vertices, since
 * each needs its own normal to look flat. In every triangle the cross product of the first edge
 * with the second points outwards, so both shapes wind the same way.
 */
#pragma once

#include "engine/render/Mesh.h"

#include <cmath>
#include <initializer_list>

namespace support {

/// A box about the origin.
inline engine::MeshPtr BoxMesh(engine::Vec3 size, engine::Color color = engine::colors::WHITE, float glow = 0) {
    using engine::Vec3;
    engine::Mesh mesh{.parts = {{}}};
    for (int side = 0; side < 6; ++side) {
        // The columns of plus or minus the identity are the six axis directions: side 1 gives (0,
        // 1, 0), side 4 gives (0, -1, 0).
        const Vec3 normal = glm::mat3(side < 3 ? 1.0f : -1.0f)[side % 3];
        // For a side facing along y, UP would be parallel to the normal and the cross product
        // below zero.
        const Vec3 up = side % 3 == 1 ? engine::FORWARD : engine::UP;
        const Vec3 right = glm::cross(normal, up);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const engine::Vec2 uv : {engine::Vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
            // The corner lies on a unit cube, so the size can stretch it per axis while the normal
            // keeps its length. V runs against up: (0, 0) is on the upper edge.
            const Vec3 corner = normal / 2.0f + right * (uv.x - 0.5f) + up * (0.5f - uv.y);
            mesh.vertices.push_back({corner * size, normal, uv, color, glow});
        }
        mesh.parts[0].insert(mesh.parts[0].end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return std::make_shared<engine::Mesh>(mesh);
}

/// A flat prism about the origin, with that many sides around the z axis and its ends facing along it.
inline engine::MeshPtr PrismMesh(int sides, float radius, float depth, engine::Color color, float glow = 1) {
    using engine::Vec3;
    engine::Mesh mesh{.parts = {{}}};
    const auto corner = [&](int index, float z) {
        // The remainder closes the ring on exactly the first corner: with six sides, index 6 gives
        // angle 0 again.
        const float angle = 2 * engine::PI * float(index % sides) / float(sides);
        return Vec3(radius * std::cos(angle), radius * std::sin(angle), z);
    };
    const auto add = [&](Vec3 position, Vec3 normal) {
        mesh.vertices.push_back({position, normal, {0, 0}, color, glow});
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    };
    for (const float z : {-depth / 2, depth / 2}) {
        // This needs a depth above zero: at zero both ends would face along -z.
        const Vec3 normal(0, 0, z > 0 ? 1 : -1);
        const std::uint32_t middle = add(Vec3(0, 0, z), normal);
        for (int side = 0; side < sides; ++side) {
            const std::uint32_t from = add(corner(side, z), normal);
            const std::uint32_t to = add(corner(side + 1, z), normal);
            mesh.parts[0].insert(mesh.parts[0].end(), z > 0 ? std::initializer_list{middle, from, to}
                                                            : std::initializer_list{middle, to, from});
        }
    }
    for (int side = 0; side < sides; ++side) {
        // The sum of two neighbouring corners points at the middle of their side. With two sides
        // it would vanish and have no direction, so a prism needs at least three.
        const Vec3 normal = glm::normalize(corner(side, 0) + corner(side + 1, 0));
        const std::uint32_t first = add(corner(side, -depth / 2), normal);
        add(corner(side + 1, -depth / 2), normal);
        add(corner(side + 1, depth / 2), normal);
        add(corner(side, depth / 2), normal);
        mesh.parts[0].insert(mesh.parts[0].end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return std::make_shared<engine::Mesh>(mesh);
}

} // namespace support
