#pragma once

#include "content/world/Scenery.h"

// Furnishings that several parts of the room have.
namespace content {

/// A lamp that hangs from the ceiling down to `position`.
void AddPendant(const Scenery& club, Vec3 position, Color shade, float intensity);
/// A ceiling lamp over a point of the floor, which it puts in a pool of light.
void AddDownlight(const Scenery& club, Vec3 position, float intensity);
void AddWallLamp(const Scenery& club, const layout::Pose& pose);
void AddPalm(const Scenery& club, const layout::Pose& pose, Color pot);
/// A neon model about `size` large, held a little off the wall.
void AddNeonSign(const Scenery& club, const layout::Pose& pose, const Model& sign, Color glow, Vec2 size);

} // namespace content
