/*
 * Wraps an OpenGL buffer for either vertices or indices. A vertex buffer also owns a vertex array
 * that records its layout at construction. To draw, fill both buffers and then call `Feed` on the
 * vertices, as filling indices also changes the index binding of whichever vertex array is bound.
 */
#include "engine/render/gl/GpuBuffer.h"

#include <GLES3/gl3.h>

namespace engine {

GpuBuffer::GpuBuffer() : _target(GL_ELEMENT_ARRAY_BUFFER) {
    glGenBuffers(1, &_name);
}

GpuBuffer::GpuBuffer(std::size_t stride, std::span<const Attribute> attributes) : _target(GL_ARRAY_BUFFER) {
    // Indexed by `Attribute::Type`, so the order must match that enum.
    constexpr GLenum TYPES[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT};
    glGenBuffers(1, &_name);
    // `glVertexAttribPointer` records the buffer bound at that moment, so this must come before
    // the loop.
    glBindBuffer(_target, _name);
    // The layout is given once and for all: a driver may compile its shaders anew for one that keeps changing.
    glGenVertexArrays(1, &_layout);
    glBindVertexArray(_layout);
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const Attribute& attribute = attributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.count, TYPES[int(attribute.type)], GL_TRUE, GLsizei(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

GpuBuffer::~GpuBuffer() {
    // An index buffer has no vertex array; its 0 is ignored.
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_name);
}

void GpuBuffer::Feed(const GpuBuffer& indices) const {
    // The index binding belongs to the bound vertex array, so the layout must be bound first.
    glBindVertexArray(_layout);
    glBindBuffer(indices._target, indices._name);
}

void GpuBuffer::FillBytes(std::span<const std::byte> bytes) {
    glBindBuffer(_target, _name);
    glBufferData(_target, GLsizeiptr(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

void GpuBuffer::Resize(std::size_t bytes) {
    glBindBuffer(_target, _name);
    glBufferData(_target, GLsizeiptr(bytes), nullptr, GL_DYNAMIC_DRAW);
}

void GpuBuffer::WriteBytes(std::size_t offset, std::span<const std::byte> bytes) {
    glBindBuffer(_target, _name);
    // The bytes must fit in the room made before, since this call cannot enlarge the buffer.
    glBufferSubData(_target, GLintptr(offset), GLsizeiptr(bytes.size()), bytes.data());
}

} // namespace engine
