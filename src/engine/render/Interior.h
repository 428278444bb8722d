#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/System.h"

#include <vector>

namespace engine {

/// Where something is, as far as the walls of the `Interior` can hide it.
enum class Side { Inside, Outside, Both };

/// A scene's closed room: `scene.GetSystem<Interior>()`. What is on the other side of its walls is drawn only where an
/// opening shows it. Without one, everything is outside.
struct Interior : System {
    /// Metres by which something in the room may reach into its walls.
    static constexpr float LEEWAY = 0.1f;

    Side SideOf(const Bounds& bounds) const {
        if (Bounds{space.min - LEEWAY, space.max + LEEWAY}.Contains(bounds)) {
            return Side::Inside;
        }
        return space.Overlaps(bounds) ? Side::Both : Side::Outside;
    }

    /// From wall to wall and from floor to ceiling.
    Bounds space;
    /// The doors and windows, each reaching right through its wall.
    std::vector<Bounds> openings;
};

} // namespace engine
