#pragma once

#include "content/models/kit/Model.h"

// What is fixed to a wall. Each faces -z and has its back at z = 0.
namespace content {

/// Upright slats on a dark ground, rising from the origin.
Model SlatPanelModel(Vec2 size);
/// Centred on the origin.
Model WallClockModel();
/// A board at the origin with trophies and game boxes.
Model TrophyShelfModel();
/// A glass-fronted case of network switches, centred on the origin, whose cables rise by `cableRise`.
Model NetworkCabinetModel(float cableRise);
/// The goods door, standing on the origin.
Model RollerDoorModel(Vec2 size);
/// Hanging with its foot at the origin.
Model ExtinguisherModel();
/// Centred on the origin.
Model AirConditionerModel();
/// A cork board with notes and a tournament's bracket, centred on the origin.
Model NoticeBoardModel();
/// Centred on the origin.
Model ExitSignModel();
/// A cluster of sound-absorbing hexagons about the origin, a few of them lit.
Model HexTilesModel(Color lit);

} // namespace content
