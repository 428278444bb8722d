#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

struct Area;
class Painter;

/// Something drawn in its object's rectangle while it is enabled. An object has at most one.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    virtual void Paint(Painter& painter, const Area& area) const = 0;

private:
    Color _color = colors::WHITE;
};

} // namespace engine
