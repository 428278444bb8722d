#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

#include <string>

namespace engine {

/// The place of a UI object, in canvas units with y up. Every object under a canvas has one, as its first component.
///
/// The anchors are fractions of the parent's rectangle. The size is that of the box between them plus the size delta,
/// and the object's local position is the anchored position: from the anchors to the pivot. A change takes effect at
/// once, on everything below too.
class Rectangle : public Component {
public:
    /// A new last child of `parent` with a rectangle of no size in its middle.
    static Rectangle& AddTo(SceneObject& parent, std::string name);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const;
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);

    /// In the object's own space, whose origin is the pivot.
    const Area& LocalArea() const { return _area; }
    Vec2 Size() const { return _area.Size(); }
    /// The upright box around it in the world, which on an overlay canvas is screen pixels.
    Area ScreenBounds() const;
    /// A screen point of an overlay canvas in the object's own space.
    Vec2 ToLocal(Vec2 screenPoint) const;

    /// Whether it keeps pointers from what lies behind. One with a pointer handler does so in any case.
    bool CatchesPointers() const { return _catchesPointers; }
    void SetCatchesPointers(bool catches) { _catchesPointers = catches; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Resolve();
    void NotifyList() const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    Area _area;
    bool _catchesPointers = false;
};

} // namespace engine
