#pragma once

#include "engine/render/Mesh.h"

// What goods are carried in. Each stands on its origin and shows its label toward -z.
namespace content {

inline constexpr engine::Vec3 PRODUCT_BOX_SIZE{0.47f, 0.24f, 0.3f};
inline constexpr engine::Vec3 COMPONENT_BOX_SIZE{0.48f, 0.36f, 0.34f};
inline constexpr float CARDBOARD_THICKNESS = 0.008f;
inline constexpr float FOAM_HEIGHT = 0.05f;
inline constexpr float TRAY_FLOOR_HEIGHT = 0.008f;
/// Inside its rim.
inline constexpr float TRAY_FLOOR_RADIUS = 0.156f;

/// Open at the top.
engine::MeshPtr ProductBoxModel();
/// One of its two taped flaps, shut, reaching from its hinge along +z.
engine::MeshPtr ProductBoxFlapModel();
engine::MeshPtr ComponentBoxModel();
/// The packing that an unboxed component rests on.
engine::MeshPtr FoamModel();
engine::MeshPtr TrayModel();

} // namespace content
