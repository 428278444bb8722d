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

} // namespace content::emblems
