#pragma once

#include "engine/render/Texture.h"
#include "engine/render/draw/Frame.h"

namespace engine {

/// A frame that shows nothing, but uses every kind of drawing that a game comes to need. Drivers compile code for each
/// kind when they first meet it, which would otherwise stall the frame in which the shop opens or a video starts.
class Rehearsal {
public:
    Rehearsal();

    const Frame& GetFrame() const { return _frame; }

private:
    // A driver samples with other code when there are mipmaps, and when a side is a power of two.
    TexturePtr _glyphs = Texture::Blank({4, 4});
    TexturePtr _picture = Texture::Blank({4, 4}, colors::CLEAR, Texture::Sampling::Mipmapped);
    TexturePtr _lightmapOrVideo = Texture::Blank({4, 3});
    TexturePtr _still = Texture::Blank({4, 3}, colors::CLEAR, Texture::Sampling::Mipmapped);
    Frame _frame;
};

} // namespace engine
