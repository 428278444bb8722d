#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ambient.h"

namespace engine {

/// The size of what the game is drawn on, in pixels.
class Screen : public Ambient<Screen> {
public:
    explicit Screen(glm::ivec2 size) : _size(size) {}

    static int Width() { return Current()._size.x; }
    static int Height() { return Current()._size.y; }
    static Vec2 Size() { return Vec2(Current()._size); }

    void Resize(glm::ivec2 size) { _size = glm::max(size, 1); }

private:
    glm::ivec2 _size;
};

} // namespace engine
