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

    /// The colour is shown mixed with the wash, as much as the wash's alpha says. It takes the edge off a pure colour.
    void SetWash(Color wash) { _wash = wash; }

    virtual void Paint(Painter& painter, const Area& area) const = 0;

protected:
    Color ShownColor() const { return (_color + (_wash - _color) * _wash.a).WithAlpha(_color.a); }

private:
    Color _color = colors::WHITE;
    Color _wash = colors::CLEAR;
};

} // namespace engine
