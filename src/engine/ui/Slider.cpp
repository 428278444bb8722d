/*
 * Holds a value clamped to 0 to 1 and anchors the fill's right edge there.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Rectangle.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    if (_fill) {
        _fill->SetAnchors({0, 0}, {_value, 1});
    }
}

} // namespace engine
