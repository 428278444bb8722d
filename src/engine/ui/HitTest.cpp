/*
 * Finds what lies under a screen point and which objects should receive its input. Overlays are
 * searched from the top down, and within each the object tree is searched in reverse drawing
 * order. The first object found ends the search, even if nothing handles it, so it shields what
 * lies behind. From that object, each kind of handler is looked for separately up the parents.
 */
#include "engine/ui/HitTest.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {

namespace {

template <class Handler>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.FindAll<Handler>(),
                               [](Handler* handler) { return dynamic_cast<Component&>(*handler).IsEnabled(); });
}

// The bounds are checked first because Contains counts the edges, so a rectangle of no size could
// still match a point.
bool Covers(const Rectangle& rectangle, Vec2 point) {
    return !rectangle.ScreenBounds().IsEmpty() && rectangle.LocalArea().Contains(rectangle.ToLocal(point));
}

// An inactive object, one without a rectangle or one whose group lets pointers through rules out
// its whole subtree.
SceneObject* TopmostAt(SceneObject& object, Vec2 point) {
    const Rectangle* rectangle = object.IsActive() ? object.Find<Rectangle>() : nullptr;
    const CanvasGroup* group = CanvasGroup::InForceOn(object);
    if (!rectangle || (group && !group->BlocksRaycasts())) {
        return nullptr;
    }
    const bool covers = Covers(*rectangle, point);
    // A scroll view hides children outside its rectangle, so they must not be hit there. Other
    // parents do not clip, and their children are tested even when the point misses the parent.
    if (!covers && object.Find<ScrollView>()) {
        return nullptr;
    }
    // Later children are drawn on top, so they are asked first, and the object itself comes after
    // all of them.
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (SceneObject* found = TopmostAt(**child, point)) {
            return found;
        }
    }
    return covers && (rectangle->CatchesPointers() || Handles<IPointerHandler>(object)) ? &object : nullptr;
}

// A group locks from any level above, but a button only locks the object it is on.
bool IsLocked(const SceneObject& control) {
    for (const SceneObject* object = &control; object; object = object->Parent()) {
        const CanvasGroup* group = CanvasGroup::InForceOn(*object);
        if (group && !group->IsInteractable()) {
            return true;
        }
    }
    const Button* button = control.Find<Button>();
    return button && !button->IsInteractable();
}

template <class Handler>
SceneObject* Receiver(SceneObject* object) {
    while (object && !Handles<Handler>(*object)) {
        object = object->Parent();
    }
    // A locked handler yields none instead of passing the input on to a handler further up.
    return object && !IsLocked(*object) ? object : nullptr;
}

} // namespace

Hit HitTest(Scene& scene, Vec2 point) {
    const std::vector<Canvas*>& overlays = scene.GetSystem<CanvasSystem>().Overlays();
    for (auto canvas = overlays.rbegin(); canvas != overlays.rend(); ++canvas) {
        if (SceneObject* object = (*canvas)->CatchesPointers() ? TopmostAt((*canvas)->Object(), point) : nullptr) {
            return {object, Receiver<IPointerHandler>(object), Receiver<IDragHandler>(object),
                    Receiver<IScrollHandler>(object)};
        }
    }
    return {};
}

} // namespace engine
