#include "content/screens/ScreenScaled.h"

#include "engine/ui/Canvas.h"

namespace content {

ScreenScaled::ScreenScaled(std::function<void(float)> apply) : _apply(std::move(apply)) {
    _apply(engine::Canvas::PixelsPerUnit());
}

void ScreenScaled::Update() {
    _apply(engine::Canvas::PixelsPerUnit());
}

} // namespace content
