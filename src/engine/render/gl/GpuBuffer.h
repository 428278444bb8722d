#pragma once

#include <span>

namespace engine {

/// Vertices or indices on the GPU.
class GpuBuffer {
public:
    enum class Kind { Vertices, Indices };

    /// One input of the vertex shader, in the order of their locations.
    struct Attribute {
        enum class Type { Float, Byte, Short }; ///< the last two are unsigned, and read as 0 to 1

        Type type;
        int count;
        std::size_t offset;
    };

    explicit GpuBuffer(Kind kind);
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;
    ~GpuBuffer();

    template <class List>
    void Fill(const List& list) {
        FillBytes(std::as_bytes(std::span(list)));
    }
    void Bind() const;
    /// Makes these vertices the ones that are drawn.
    void Feed(std::size_t stride, std::span<const Attribute> attributes) const;

private:
    void FillBytes(std::span<const std::byte> bytes);

    unsigned _target;
    unsigned _name = 0;
};

} // namespace engine
