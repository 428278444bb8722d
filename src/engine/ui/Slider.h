#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Rectangle;

/// A bar that shows a value from 0 to 1.
class Slider : public Component {
public:
    // Set by the scene.
    /// Stretched over the value's share of its parent, from the left.
    Ref<Rectangle> _fill;

    float Value() const { return _value; }
    void SetValue(float value);

private:
    float _value = 1;
};

} // namespace engine
