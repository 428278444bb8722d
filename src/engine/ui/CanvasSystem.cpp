#include "engine/ui/CanvasSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutList.h"

#include <algorithm>
#include <utility>

namespace engine {

void CanvasSystem::Add(Canvas& canvas) {
    std::vector<Canvas*>& list = canvas.IsOverlay() ? _overlays : _inWorld;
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
        for (LayoutList* list : std::exchange(_unarranged, {})) {
            if (list) {
                list->Arrange();
            }
        }
    }
    _labels = std::exchange(_nextLabels, {});
}

} // namespace engine
