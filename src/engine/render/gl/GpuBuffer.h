#pragma once

#include <cstddef>
#include <span>

namespace engine {

/// Vertices or indices on the GPU.
class GpuBuffer {
public:
    /// One input of the vertex shader, in the order of their locations.
    struct Attribute {
        enum class Type { Float, Byte, Short }; ///< the last two are unsigned, and read as 0 to 1

        Type type;
        int count;
        std::size_t offset;
    };

    /// For indices.
    GpuBuffer();
    /// For vertices, each `stride` bytes long.
    GpuBuffer(std::size_t stride, std::span<const Attribute> attributes);
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;
    ~GpuBuffer();

    template <class List>
    void Fill(const List& list) {
        FillBytes(std::as_bytes(std::span(list)));
    }
    /// Makes room for `bytes` bytes, to be written by `Write`. What was there before is lost.
    void Resize(std::size_t bytes);
    /// Writes over some of the room, from `offset` bytes on.
    template <class List>
    void Write(std::size_t offset, const List& list) {
        WriteBytes(offset, std::as_bytes(std::span(list)));
    }
    /// Makes these vertices the ones that are drawn, in the order of those indices.
    void Feed(const GpuBuffer& indices) const;

private:
    void FillBytes(std::span<const std::byte> bytes);
    void WriteBytes(std::size_t offset, std::span<const std::byte> bytes);

    unsigned _target;
    unsigned _name = 0;
    unsigned _layout = 0;
};

} // namespace engine
