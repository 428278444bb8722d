/*
 * Builds small solids with Model and compares the volume their triangles enclose with one worked
 * out by hand, which tests closure, winding and normals together. A second test nests one model in
 * another and checks that material slots and texture coordinates survive.
 */
#include "content/models/kit/Model.h"

#include <gtest/gtest.h>

namespace {

using namespace content;
using engine::PI;
using engine::colors::WHITE;

/// What the faces enclose. A gap, an overlap or a face turned inward makes it wrong.
float Volume(const engine::Mesh& mesh) {
    // A face in a plane through the apex adds nothing, so the apex sits at an odd point where a
    // missing face is unlikely to go unnoticed.
    constexpr Vec3 APEX{0.7f, -1.3f, 2.1f};
    float volume = 0;
    for (const auto& part : mesh.parts) {
        for (std::size_t first = 0; first < part.size(); first += 3) {
            const auto corner = [&](std::size_t i) { return mesh.vertices[part[first + i]].position; };
            const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            EXPECT_GT(glm::dot(facing, mesh.vertices[part[first]].normal), 0);
            // The cross product is twice the triangle's area, so a sixth of the dot product is the
            // signed volume of the tetrahedron from the apex.
            volume += glm::dot(corner(0) - APEX, facing) / 6;
        }
    }
    return volume;
}

TEST(ModelTest, SolidsAreClosedAndFaceOutward) {
    struct Case {
        const char* name;
        void (*make)(Model&);
        float volume;
    };
    // Low side counts give exact figures: the four-sided cone has a base of area 2, so 2 * 3 / 3 =
    // 2, and the tube is 15 long with a cross-section of 2, so 30. The rounded box loses four
    // corner triangles of 0.125 from its 2 by 2 footprint, leaving 3.5.
    const Case cases[] = {
        {"box",
         [](Model& m) {
             m.Span({1, 2, 3}, {0, 0, 0}, WHITE);
         },
         6},
        {"bevel box", [](Model& m) { m.BevelBox(Vec3(1), 0.1f, WHITE); }, 0.945f},
        {"rounded box",
         [](Model& m) {
             m.RoundedBox({2, 1, 2}, 0.5f, WHITE);
         },
         3.5f},
        {"wedge",
         [](Model& m) {
             m.TaperedBox({1, 2}, {1, 0}, 3, WHITE);
         },
         3},
        {"cone", [](Model& m) { m.Cone(1, 0, 3, WHITE, 4); }, 2},
        {"sphere", [](Model& m) { m.Sphere(1, WHITE, 64).Smooth(); }, 4 * PI / 3},
        {"torus", [](Model& m) { m.Torus(2, 0.5f, WHITE, 64); }, 2 * PI},
        {"bent tube",
         [](Model& m) {
             m.Tube({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {5, 5, 5}}, 1, WHITE);
         },
         30},
        {"concave extrusion",
         [](Model& m) {
             m.Extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, WHITE);
         },
         6},
        {"mirrored copies", [](Model& m) { m.Box(Vec3(1), WHITE).Yaw(30).At(2, 0, 2).MirrorX().Around(3); }, 6},
    };
    for (const Case& solid : cases) {
        SCOPED_TRACE(solid.name);
        Model model;
        solid.make(model);
        EXPECT_NEAR(Volume(*model.Build()), solid.volume, solid.volume * 0.01f);
    }
}

TEST(ModelTest, ANestedModelKeepsItsSlots) {
    Model monitor;
    monitor.Box(Vec3(1), WHITE);
    monitor.Quad({1, 1}, WHITE).Slot(1);
    Model desk;
    desk.Box(Vec3(1), WHITE);
    desk.Add(monitor).At(0, 5, 0);

    const MeshPtr mesh = desk.Build();
    ASSERT_EQ(mesh->parts.size(), 2U);
    // Two boxes of 12 triangles each share slot 0, while the quad's 2 triangles stay in slot 1.
    EXPECT_EQ(mesh->parts[0].size(), 24U * 3);
    ASSERT_EQ(mesh->parts[1].size(), 2U * 3);
    for (std::uint32_t index : mesh->parts[1]) {
        const engine::Vertex& vertex = mesh->vertices[index];
        // The quad is centred at height 5, so its top edge at 5.5 has v = 0 and its bottom edge at
        // 4.5 has v = 1.
        EXPECT_EQ(vertex.uv, Vec2(vertex.position.x + 0.5f, 5.5f - vertex.position.y));
    }
}

} // namespace
