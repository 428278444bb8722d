#pragma once

#include "content/screens/Widget.h"

namespace content {

/// Fills `place` with a ground on which both black and white goods stand out, and returns the picture on it.
inline Widget AddShowcase(Widget place) {
    const Widget ground = place.Box("Ground", engine::Color::Hex(0x8C86D0), 18);
    ground.Get<engine::Image>().Style().bottomShade = 0.6f;
    return ground.Picture().Fill(10);
}

} // namespace content
