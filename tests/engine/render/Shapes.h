#pragma once

#include "engine/render/Mesh.h"

namespace support {

/// A box about the origin.
inline engine::MeshPtr BoxMesh(engine::Vec3 size, engine::Color color = engine::colors::WHITE, float glow = 0) {
    using engine::Vec3;
    engine::Mesh mesh{.parts = {{}}};
    for (int side = 0; side < 6; ++side) {
        const Vec3 normal = glm::mat3(side < 3 ? 1.0f : -1.0f)[side % 3];
        const Vec3 up = side % 3 == 1 ? engine::FORWARD : engine::UP;
        const Vec3 right = glm::cross(normal, up);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const engine::Vec2 uv : {engine::Vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
            const Vec3 corner = normal / 2.0f + right * (uv.x - 0.5f) + up * (0.5f - uv.y);
            mesh.vertices.push_back({corner * size, normal, uv, color, glow});
        }
        mesh.parts[0].insert(mesh.parts[0].end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return std::make_shared<engine::Mesh>(mesh);
}

} // namespace support
