#pragma once

#include "engine/animation/AnimatorController.h"

namespace content {

/// The animation states that every skin shares; each replaces "Idle" and "Walk" with its own.
engine::ControllerPtr PersonController();

} // namespace content
