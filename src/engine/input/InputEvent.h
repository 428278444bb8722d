#pragma once

#include "engine/math/Math.h"

#include <variant>

namespace engine {

/// The pointer that the mouse is; fingers count from 0.
inline constexpr int MOUSE_POINTER = -1;

/// A finger or the mouse, in screen pixels from the bottom left.
struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    int pointer;
    Vec2 position;
};

/// A turn of the mouse wheel, or a swipe of two fingers on a touchpad, over the point where the mouse is.
struct WheelEvent {
    /// Screen pixels from the bottom left.
    Vec2 position;
    /// In notches of a wheel, positive to the right and away from the player; a touchpad gives fractions of one.
    Vec2 notches;
};

enum class Key { W, A, S, D, Up, Left, Down, Right, F10 };

struct KeyEvent {
    Key key;
    bool down;
};

/// A character typed on a keyboard.
struct TextEvent {
    char character;
};

/// Everything the player does reaches the game as these, so a seed and a list of them replay a game.
using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

} // namespace engine
