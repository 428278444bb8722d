#pragma once

#include "engine/render/Mesh.h"

/// Small models that speak to the player. Each faces -z.
namespace content::emblems {

engine::MeshPtr Hourglass();
engine::MeshPtr AngryFace();
/// The instructor, from the shoulders up.
engine::MeshPtr InstructorBust();
/// Points down, with its tip at the origin.
engine::MeshPtr MarkerArrow();
/// Lies flat around the origin.
engine::MeshPtr MarkerRing();
/// A rounded frame of that size in metres, for a marker on a place that holds several things. Lies flat around the
/// origin.
engine::MeshPtr MarkerFrame(engine::Vec2 size);

} // namespace content::emblems
