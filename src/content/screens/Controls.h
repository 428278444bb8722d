#pragma once

#include "content/screens/Widget.h"

// What makes the controls work that no rule of the game drives.
namespace content {

inline constexpr float SWITCH_SECONDS = 0.15f;

/// Has the button run `action` and sound a click.
void OnClick(Widget button, engine::Action action);

/// Adds a knob to a pill that has been placed. It slides to the right end while `isOn` holds.
Widget AddKnob(Widget track, std::function<bool()> isOn);

/// Fades the widget's image to one of two colours as `isOn` changes.
void TintWhile(Widget widget, std::function<bool()> isOn, engine::Color on, engine::Color off);

/// Gives the widget a canvas group, which fades to `offAlpha` while `isOn` does not hold. At 0 it takes no input.
void ShowWhile(Widget widget, std::function<bool()> isOn, float offAlpha = 0);

/// Keeps the panel, which has been placed, just large enough for the text inside it.
void FitAround(Widget panel, Widget text, float maxWidth);

} // namespace content
