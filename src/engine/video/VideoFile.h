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

    glm::ivec2 Size() const { return _size; }
    /// The clip loops.
    int FrameAt(float seconds) const;
    std::vector<Pixel> Decode(int frame) const;

private:
    struct Frame {
        std::string bytes;
        int endMilliseconds = 0;
    };

    explicit VideoFile(VideoClip clip);

    void ReadFrames(const std::string& file);

    glm::ivec2 _size{1};
    std::vector<Frame> _frames;
};

} // namespace engine
