#pragma once

#include "engine/ui/Rectangle.h"

#include <optional>

namespace engine {

/// The top of a tree of UI objects. Later children are drawn over earlier ones. Canvases do not nest.
class Canvas : public Component {
public:
    /// An overlay canvas is at least this large, and grows along one axis to the shape of the screen.
    static constexpr Vec2 REFERENCE_SIZE{1920, 1080};

    /// Makes an object at the top of the scene a canvas over the whole screen; higher orders lie on top. It is placed
    /// and scaled so that the world space of everything on it is screen pixels.
    static Canvas& Overlay(SceneObject& object, int sortOrder);
    /// Makes an object a canvas of `size` units in the world, by setting its scale. It catches no pointers, and is read
    /// by a camera that looks along the object's forward axis.
    static Canvas& InWorld(SceneObject& object, Vec2 size, float metresPerUnit);

    /// The size of an overlay's unit on the screen as it is now.
    static float PixelsPerUnit();

    /// For the two functions above. A canvas without a sort order is in the world.
    Canvas(Rectangle& rectangle, std::optional<int> sortOrder) : _rectangle(rectangle), _sortOrder(sortOrder) {}

    bool IsOverlay() const { return _sortOrder.has_value(); }
    int SortOrder() const { return _sortOrder.value_or(0); }
    Rectangle& GetRectangle() const { return _rectangle; }

    /// Off, nothing on the canvas catches a pointer.
    bool CatchesPointers() const { return _catchesPointers; }
    void SetCatchesPointers(bool catches) { _catchesPointers = catches; }

    /// Brings an overlay in line with the screen's size.
    void FitScreen();

private:
    void OnEnable() override;
    void OnDisable() override;

    Rectangle& _rectangle;
    std::optional<int> _sortOrder;
    bool _catchesPointers = true;
    Vec2 _fittedScreen{0};
};

} // namespace engine
