#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A marker without behaviour.
class UIObserver : public engine::Component {};

} // namespace game
