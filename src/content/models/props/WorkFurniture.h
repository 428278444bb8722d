#pragma once

#include "engine/render/Mesh.h"

// The furniture that the player works with. Each stands on its origin with its front toward -z.
namespace content {

/// The hinge of the trash cart's lid.
inline constexpr engine::Vec3 CART_HINGE{0, 0.98f, 0.3f};
/// Where a desk's post holds its component panel, and at what share of the panel's full size.
inline constexpr engine::Vec3 PANEL_CENTRE{-0.33f, 1.68f, 0.29f};
inline constexpr float PANEL_SCALE = 0.98f;

engine::MeshPtr GamingDeskModel(int number);
/// The post and the housing of a desk's component panel, placed as on the desk.
engine::MeshPtr PanelMountModel();

/// The frame alone.
engine::MeshPtr RackModel();
/// One board of a rack, its top at y = 0.
engine::MeshPtr ShelfModel();

engine::MeshPtr TrashCartModel();
/// Shut, reaching from its hinge toward -z.
engine::MeshPtr TrashCartLidModel();

engine::MeshPtr AdminDeskModel();
/// Stands on the desk's top, and shows the shop's front page.
engine::MeshPtr AdminComputerModel();

} // namespace content
