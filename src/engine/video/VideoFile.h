#pragma once

#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"

#include <string>

namespace engine {

/// An animated WebP whose every frame is whole, so that any one can be decoded without those before it.
class VideoFile {
public:
    /// Read once and kept. A clip that cannot be read is logged and is one black frame.
    static const VideoFile& Of(VideoClip clip);

    explicit VideoFile(VideoClip clip);
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    glm::ivec2 Size() const { return _size; }
    /// The clip loops.
    int FrameAt(float seconds) const;
    std::vector<Pixel> Decode(int frame) const;

private:
    struct Frame {
        std::span<const std::uint8_t> bytes; ///< in the file
        int endMilliseconds = 0;
    };

    void FindFrames();

    std::string _file;
    glm::ivec2 _size{1};
    std::vector<Frame> _frames;
};

} // namespace engine
