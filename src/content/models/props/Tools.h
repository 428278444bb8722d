#pragma once

#include "engine/render/Mesh.h"

// The bat and the broom stand upright on their origin. So do their stands, with their front toward -z.
namespace content {

/// Where a tool's lowest point rests on its stand.
inline constexpr engine::Vec3 BAT_REST{0, 0.42f, -0.02f};
inline constexpr engine::Vec3 BROOM_REST{0, 0.07f, -0.02f};

/// Handle down.
engine::MeshPtr BatModel();
engine::MeshPtr BatStandModel();
/// Bristles down.
engine::MeshPtr BroomModel();
engine::MeshPtr BroomStandModel();
/// With a crown of suds.
engine::MeshPtr SpongeModel();

} // namespace content
