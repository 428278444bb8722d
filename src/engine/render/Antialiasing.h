#pragma once

namespace engine {

/// How the edges of the world are smoothed. Canvases smooth their own.
enum class Antialiasing {
    /// For a window whose GPU does it.
    None,
    /// Blurs along the edges that it finds in the picture, which software rendering can afford.
    EdgeFilter,
    /// Draws the world several times as large, for screenshots.
    Supersampling,
};

} // namespace engine
