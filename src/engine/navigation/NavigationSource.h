#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Has the box colliders of its own object, shown or hidden, enabled or not, count when the navigation mesh is built.
class NavigationSource : public Component {
public:
    enum class Kind {
        Ground,   ///< its level top is walked on, with steps of up to 0.2 m
        Obstacle, ///< walked around, unless it is overhead
    };

    explicit NavigationSource(Kind kind = Kind::Obstacle) : _kind(kind) {}

    Kind GetKind() const { return _kind; }

private:
    Kind _kind;
};

} // namespace engine
