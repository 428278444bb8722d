#pragma once

#include "engine/math/Color.h"
#include "engine/render/Registered.h"

namespace engine {

/// While enabled, draws a line around the meshes on and below its object, leaving out the branches that have an
/// outline of their own. Red is an alarm, and alone shows through what stands in front. Like any component it
/// starts enabled.
class Outline : public Registered<Outline> {
public:
    explicit Outline(Color color = colors::GREEN) : _color(color) {}

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    Color _color;
};

} // namespace engine
