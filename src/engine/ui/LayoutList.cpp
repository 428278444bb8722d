/*
 * Places children one after another along one axis, in two stages: Invalidate queues the list once
 * with the canvas system, and Arrange does the work and makes it ready to be queued again.
 */
#include "engine/ui/LayoutList.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Rectangle.h"

namespace engine {

namespace {

Vec2 WithAxis(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

} // namespace

void LayoutList::Invalidate() {
    if (IsRunning() && !std::exchange(_queued, true)) {
        GetScene().GetSystem<CanvasSystem>().QueueArrangement(*this);
    }
}

void LayoutList::Arrange() {
    const bool down = _direction == Direction::Down;
    const int axis = down ? 1 : 0;
    const float start = down ? 1.0f : 0.0f;

    float end = _padding;
    float spacing = 0;
    for (const SceneObject* child : Object().Children()) {
        Rectangle* item = child->IsActiveSelf() ? child->Find<Rectangle>() : nullptr;
        if (!item) {
            continue;
        }
        item->SetAnchors(WithAxis(item->AnchorMin(), axis, start), WithAxis(item->AnchorMax(), axis, start));
        // Adds nothing before the first item and the spacing before each later one.
        end += std::exchange(spacing, _spacing);
        // Puts the item's near edge, not its pivot, at `end`: 40 high with a central pivot and
        // `end` at 10, it goes to -30.
        const float position = down ? -end - item->LocalArea().max.y : end - item->LocalArea().min.x;
        item->SetAnchoredPosition(WithAxis(item->AnchoredPosition(), axis, position));
        end += item->Size()[axis];
    }
    if (_fitsContent) {
        Rectangle& own = Object().Get<Rectangle>();
        own.SetSizeDelta(WithAxis(own.SizeDelta(), axis, own.SizeDelta()[axis] + end + _padding - own.Size()[axis]));
    }
    // Cleared last, since moving anchors can resize an item, which invalidates this list again
    // while it is being arranged.
    _queued = false;
}

} // namespace engine
