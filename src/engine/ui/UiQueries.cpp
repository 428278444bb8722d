/*
 * Answers what the overlay canvases show and what a press would reach, worked out afresh on each
 * call. Points go through the hit test, and texts through the same walk that finds the visible
 * graphics.
 */
#include "engine/ui/UiQueries.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/VisibleGraphics.h"

namespace engine {

SceneObject* ObjectAt(Scene& scene, Vec2 point) {
    return HitTest(scene, point).object;
}

SceneObject* ControlAt(Scene& scene, Vec2 point) {
    return HitTest(scene, point).control;
}

// Presses the middle of each rectangle that has a handler, and keeps the object only if the press
// comes back to it. One that is covered at its middle is left out, even if its edges are free.
std::vector<SceneObject*> ReachableControls(Scene& scene) {
    std::vector<SceneObject*> controls;
    for (const Canvas* canvas : scene.GetSystem<CanvasSystem>().Overlays()) {
        const Area screen = canvas->GetRectangle().ScreenBounds();
        for (const Rectangle* rectangle : canvas->Object().FindAllBelow<Rectangle>()) {
            SceneObject& object = rectangle->Object();
            if (!object.IsActive() || !object.Find<IPointerHandler>()) {
                continue;
            }
            const Vec2 middle = rectangle->ScreenBounds().Centre();
            // The hit test takes in the whole scene, so a control on another canvas can cover this
            // one.
            if (screen.Contains(middle) && ControlAt(scene, middle) == &object) {
                controls.push_back(&object);
            }
        }
    }
    return controls;
}

std::vector<std::string> VisibleTexts(Scene& scene) {
    std::vector<std::string> texts;
    const CanvasSystem& canvases = scene.GetSystem<CanvasSystem>();
    for (const Canvas* canvas : canvases.Overlays()) {
        VisitVisibleGraphics(*canvas, [&](const Graphic& graphic, const Area&, const Appearance&) {
            const auto* label = dynamic_cast<const Label*>(&graphic);
            if (label && !label->Text().empty()) {
                // The layout's text has lost its tags; `Text()` serves only to skip empty labels.
                texts.push_back(label->Layout().plainText);
            }
        });
    }
    // These belong to no canvas walk, so they follow all the canvas texts.
    for (const ImmediateLabel& label : canvases.ImmediateLabels()) {
        texts.push_back(label.text);
    }
    return texts;
}

} // namespace engine
