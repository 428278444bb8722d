/*
 * Keeps the enabled canvases of a scene in two lists, settles their layout in Step and turns them
 * into quads in Paint. Step fits overlays to the screen before it arranges lists, so that
 * arrangement sees the current sizes. Paint is reached through the callback set in the
 * constructor, and adds world canvases, then overlays from the bottom up, then immediate labels,
 * so that labels end up on top.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutList.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

void PaintCanvas(const Canvas& canvas, Painter painter) {
    VisitVisibleGraphics(canvas, [&](const Graphic& graphic, const Area& area, const Appearance& appearance) {
        painter.SetAppearance(appearance);
        graphic.Paint(painter, area);
    });
}

void PaintLabel(const ImmediateLabel& label, Painter painter) {
    const TextStyle style{.size = float(label.fontSize),
                          .smallestScale = 1,
                          .horizontal = HorizontalAlignment::Left,
                          .vertical = VerticalAlignment::Top};
    // Labels measure y down from the top, the canvas up from the bottom. On a screen 1080 high, a
    // label at y 10 with height 20 has its lower edge at 1050.
    const Vec2 corner(label.position.x, Screen::Size().y - label.position.y - label.size.y);
    painter.Text(LayOutText(label.text, style, label.size), style, corner, label.color);
}

} // namespace

CanvasSystem::CanvasSystem(Scene& scene) : System(Phase::Layout) {
    scene.GetSystem<CanvasSource>().fill = [this](CanvasDrawList& list) { Paint(list); };
}

void CanvasSystem::Add(Canvas& canvas) {
    std::vector<Canvas*>& list = canvas.IsOverlay() ? _overlays : _inWorld;
    // The upper bound puts a canvas after those of equal order, so among equals the one added last
    // lies on top.
    list.insert(std::ranges::upper_bound(list, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(canvas.IsOverlay() ? _overlays : _inWorld, &canvas);
}

void CanvasSystem::QueueArrangement(LayoutList& list) {
    _unarranged.emplace_back(list);
}

void CanvasSystem::Step() {
    for (Canvas* canvas : _overlays) {
        canvas->FitScreen();
    }
    // A list that changes its length queues the list around it.
    while (!_unarranged.empty()) {
        // The queue is swapped out first because Arrange may add to it, which would invalidate a
        // loop over the member. The outer loop goes on until a round queues nothing more.
        for (LayoutList* list : std::exchange(_unarranged, {})) {
            // The reference can be null by now if its list is gone.
            if (list) {
                list->Arrange();
            }
        }
    }
    // Moves the labels gathered since the last step into view and leaves an empty list for the
    // next ones, so a label that is not drawn again disappears.
    _labels = std::exchange(_nextLabels, {});
}

void CanvasSystem::Paint(CanvasDrawList& list) const {
    for (const Canvas* canvas : _inWorld) {
        WorldCanvas painted{canvas->Object().WorldMatrix(), {}};
        PaintCanvas(*canvas, Painter::InWorld(painted.quads, canvas->Object().Scale().y));
        if (!painted.quads.empty()) {
            list.world.push_back(std::move(painted));
        }
    }
    for (const Canvas* canvas : _overlays) {
        PaintCanvas(*canvas, Painter::OnScreen(list.screen, canvas->Object().Scale().y));
    }
    for (const ImmediateLabel& label : _labels) {
        PaintLabel(label, Painter::OnScreen(list.screen, 1));
    }
}

} // namespace engine
