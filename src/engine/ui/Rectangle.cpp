/*
 * Works out a rectangle's area from its parent's area, its anchors, pivot and size delta. The
 * setters for these go through Resolve, which passes a changed area down to the children and tells
 * a list in the parent. Moving by anchored position skips all that, since it changes no size.
 */
#include "engine/ui/Rectangle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutList.h"

namespace engine {

Rectangle& Rectangle::AddTo(SceneObject& parent, std::string name) {
    Rectangle& rectangle = parent.AddChild(std::move(name)).Add<Rectangle>();
    rectangle.Resolve();
    return rectangle;
}

Vec2 Rectangle::AnchoredPosition() const {
    return Vec2(Object().LocalPosition());
}

void Rectangle::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Resolve();
}

void Rectangle::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Resolve();
}

void Rectangle::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Resolve();
}

void Rectangle::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(Vec3(position, Object().LocalPosition().z));
}

Area Rectangle::ScreenBounds() const {
    const Mat4& matrix = Object().WorldMatrix();
    return _area.Transformed({Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])});
}

Vec2 Rectangle::ToLocal(Vec2 screenPoint) const {
    return Vec2(Object().ToLocal(Vec3(screenPoint, 0)));
}

void Rectangle::OnEnable() {
    Resolve();
    NotifyList();
}

void Rectangle::OnDisable() {
    NotifyList();
}

void Rectangle::Resolve() {
    const SceneObject* parent = Object().Parent();
    const Rectangle* outer = parent ? parent->Find<Rectangle>() : nullptr;
    // Without an outer rectangle the anchors shrink to a point, and the size is the delta alone.
    const Area anchors = outer ? Area{outer->_area.At(_anchorMin), outer->_area.At(_anchorMax)} : Area{};
    Object().SetLocalOrigin(Vec3(anchors.At(_pivot), 0));

    const Vec2 size = anchors.Size() + _sizeDelta;
    // The pivot is the origin: 200 by 50 with pivot (0.5, 1) runs from (-100, -50) to (100, 0).
    const Area area{-size * _pivot, size * (1.0f - _pivot)};
    // Children depend on this area only, so an equal one ends the descent. The origin is set
    // before this, as it can move while the area stays the same.
    if (area == _area) {
        return;
    }
    _area = area;
    NotifyList();
    for (const SceneObject* child : Object().Children()) {
        if (Rectangle* inner = child->Find<Rectangle>()) {
            inner->Resolve();
        }
    }
}

void Rectangle::NotifyList() const {
    const SceneObject* parent = Object().Parent();
    if (LayoutList* list = parent ? parent->Find<LayoutList>() : nullptr) {
        list->Invalidate();
    }
}

} // namespace engine
