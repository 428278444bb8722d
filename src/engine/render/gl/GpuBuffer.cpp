#include "engine/render/gl/GpuBuffer.h"

#include <GLES3/gl3.h>

namespace engine {

GpuBuffer::GpuBuffer(Kind kind) : _target(kind == Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER) {
    glGenBuffers(1, &_name);
}

GpuBuffer::~GpuBuffer() {
    glDeleteBuffers(1, &_name);
}

void GpuBuffer::Bind() const {
    glBindBuffer(_target, _name);
}

void GpuBuffer::Feed(std::size_t stride, std::span<const Attribute> attributes) const {
    constexpr GLenum TYPES[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT};
    constexpr GLuint MOST_ATTRIBUTES = 5;
    Bind();
    for (GLuint location = 0; location < MOST_ATTRIBUTES; ++location) {
        if (location >= attributes.size()) {
            glDisableVertexAttribArray(location);
            continue;
        }
        const Attribute& attribute = attributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.count, TYPES[int(attribute.type)], GL_TRUE, GLsizei(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void GpuBuffer::FillBytes(std::span<const std::byte> bytes) {
    Bind();
    glBufferData(_target, GLsizeiptr(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

} // namespace engine
