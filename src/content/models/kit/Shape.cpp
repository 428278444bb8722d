/*
 * Edits one mesh in place through chained calls, each returning the shape so that the next works
 * on the result. Turning, scaling and copying all pass through `Transform`, which carries normals
 * and winding along with the positions. Order matters: paint applied after a copy colours the
 * copies too, and a second `Repeat` copies the whole first row. Turns and scales are about the
 * origin, so they act differently before and after a move.
 */
#include "content/models/kit/Shape.h"

#include "content/models/kit/Faces.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace content {

using engine::Mat4;
using engine::Mesh;
using engine::Vertex;

namespace {

constexpr Mat4 IDENTITY{1};

// Reversing a whole index list flips every triangle in it, because the list is a run of threes: 0
// 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
void ReverseWinding(Mesh& mesh) {
    for (auto& part : mesh.parts) {
        std::ranges::reverse(part);
    }
}

/// Corners within a tenth of a millimetre count as one.
std::array<long, 3> CornerKey(Vec3 position) {
    return {std::lround(position.x * 1e4f), std::lround(position.y * 1e4f), std::lround(position.z * 1e4f)};
}

} // namespace

Shape& Shape::At(Vec3 offset) {
    for (Vertex& vertex : _mesh.vertices) {
        vertex.position += offset;
    }
    return *this;
}

Shape& Shape::On(float x, float y, float z) {
    // The x of the range is the lowest y. A shape spanning -0.5 to 0.5, stood on 2, moves up by
    // 2.5.
    return At(x, y - HeightRange().x, z);
}

Shape& Shape::Turn(Vec3 degrees) {
    return Transform(glm::mat4_cast(engine::FromEuler(degrees)));
}

Shape& Shape::Scale(Vec3 factors) {
    return Transform(glm::scale(IDENTITY, factors));
}

Shape& Shape::MirrorX() {
    return AddCopies(2, glm::scale(IDENTITY, {-1, 1, 1}));
}

Shape& Shape::MirrorZ() {
    return AddCopies(2, glm::scale(IDENTITY, {1, 1, -1}));
}

Shape& Shape::Repeat(int count, Vec3 step) {
    return AddCopies(count, glm::translate(IDENTITY, step));
}

Shape& Shape::Around(int count, Vec3 axis) {
    // The last copy stops one step short of a full turn, where the first already stands: a count
    // of 4 adds copies at 90, 180 and 270 degrees.
    return AddCopies(count, glm::rotate(IDENTITY, 2 * engine::PI / float(count), axis));
}

Shape& Shape::Paint(Color color) {
    for (Vertex& vertex : _mesh.vertices) {
        vertex.color = color;
    }
    return *this;
}

Shape& Shape::FadeUp(Color top) {
    const Vec2 range = HeightRange();
    // The floor keeps a flat shape from dividing by zero; its vertices then blend by 0 and keep
    // their colour.
    const float height = std::max(range.y - range.x, 1e-6f);
    for (Vertex& vertex : _mesh.vertices) {
        vertex.color = engine::Lerp(vertex.color, top, (vertex.position.y - range.x) / height);
    }
    return *this;
}

Shape& Shape::Glow(float amount) {
    for (Vertex& vertex : _mesh.vertices) {
        vertex.glow = amount;
    }
    return *this;
}

Shape& Shape::Slot(int slot) {
    std::vector<std::uint32_t> all;
    for (const auto& part : _mesh.parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    // Empty parts fill the slots below, since a part's position is its slot: slot 2 gives two
    // empty lists and then all the triangles.
    _mesh.parts.assign(slot, {});
    _mesh.parts.push_back(std::move(all));
    return *this;
}

Shape& Shape::Smooth(float creaseDegrees) {
    // All normals are gathered before one is changed, so the result doesn't depend on the order of
    // the vertices.
    std::map<std::array<long, 3>, std::vector<Vec3>> normalsAtCorner;
    for (const Vertex& vertex : _mesh.vertices) {
        normalsAtCorner[CornerKey(vertex.position)].push_back(vertex.normal);
    }
    // A smaller angle has a larger cosine. The default 65 degrees gives about 0.42, so the faces
    // of a box, whose normals have a dot product of 0, stay sharp.
    const float crease = std::cos(glm::radians(creaseDegrees));
    for (Vertex& vertex : _mesh.vertices) {
        Vec3 sum{0};
        for (Vec3 normal : normalsAtCorner[CornerKey(vertex.position)]) {
            if (glm::dot(normal, vertex.normal) >= crease) {
                sum += normal;
            }
        }
        vertex.normal = engine::Normalized(sum);
    }
    return *this;
}

Shape& Shape::Without(Vec3 direction) {
    const Vec3 unseen = engine::Normalized(direction);
    // 0.99 allows about 8 degrees off the direction. All three corners must pass, so normals
    // tilted by an earlier `Smooth` can keep a face in.
    const auto isUnseen = [&](std::uint32_t index) { return glm::dot(_mesh.vertices[index].normal, unseen) > 0.99f; };
    for (auto& part : _mesh.parts) {
        std::vector<std::uint32_t> kept;
        for (auto triangle = part.begin(); triangle != part.end(); triangle += 3) {
            if (!std::all_of(triangle, triangle + 3, isUnseen)) {
                kept.insert(kept.end(), triangle, triangle + 3);
            }
        }
        // Only the indices go. The vertices stay, and still count in `HeightRange`.
        part = std::move(kept);
    }
    return *this;
}

Shape& Shape::TwoSided() {
    Mesh back = _mesh;
    ReverseWinding(back);
    for (Vertex& vertex : back.vertices) {
        vertex.normal = -vertex.normal;
    }
    AppendMesh(_mesh, back);
    return *this;
}

Shape& Shape::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals square to the surface under uneven scaling. It needs an
    // invertible matrix, so no scale factor may be 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : _mesh.vertices) {
        vertex.position = Vec3(matrix * engine::Vec4(vertex.position, 1));
        vertex.normal = engine::Normalized(normalMatrix * vertex.normal);
    }
    // An odd number of mirrored axes turns the triangles inside out; two negative factors cancel.
    if (glm::determinant(linear) < 0) {
        ReverseWinding(_mesh);
    }
    return *this;
}

Shape& Shape::AddCopies(int count, const Mat4& step) {
    // Taken before anything is appended, so each round adds one piece and not the grown mesh. The
    // step builds up on it: the third copy has been moved three times. A count of 1 or less adds
    // nothing.
    Shape copy = *this;
    for (int made = 1; made < count; ++made) {
        AppendMesh(_mesh, copy.Transform(step)._mesh);
    }
    return *this;
}

Vec2 Shape::HeightRange() const {
    // The range starts inside out so that the first vertex sets both ends; a mesh without vertices
    // returns it that way.
    Vec2 range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const Vertex& vertex : _mesh.vertices) {
        range = {std::min(range.x, vertex.position.y), std::max(range.y, vertex.position.y)};
    }
    return range;
}

} // namespace content
