#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lines its active children up, downward or to the right, at the end of any frame in which one of them came, went or
/// changed its size. It sets their anchors and positions along that axis, and leaves the other axis to them.
class LayoutList : public Component {
public:
    enum class Direction { Down, Right };

    // Set by the scene.
    Direction _direction = Direction::Down;
    float _spacing = 0;
    /// Before the first child and after the last.
    float _padding = 0;
    /// Whether the list's own rectangle takes the length of its content.
    bool _fitsContent = true;

    void Invalidate();
    void Arrange();

private:
    void OnEnable() override { Invalidate(); }

    bool _queued = false;
};

} // namespace engine
