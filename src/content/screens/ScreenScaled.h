#pragma once

#include "engine/scene/Component.h"

namespace content {

/// Lets a setting that is given in pixels feel the same on every screen, also when the window is resized.
class ScreenScaled : public engine::Component {
public:
    /// `apply` is called with the number of pixels to a canvas unit, at once and whenever that changes.
    explicit ScreenScaled(std::function<void(float)> apply);

private:
    void Update() override;

    std::function<void(float)> _apply;
    float _pixelsPerUnit;
};

} // namespace content
