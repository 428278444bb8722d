#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/System.h"
#include "engine/ui/ImmediateLabel.h"

namespace engine {

class Canvas;
class LayoutList;
struct CanvasDrawList;

/// Knows a scene's running canvases, settles their layout at the end of each frame and paints them for the renderer.
class CanvasSystem : public System {
public:
    explicit CanvasSystem(Scene& scene);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// From the bottom up.
    const std::vector<Canvas*>& Overlays() const { return _overlays; }

    void QueueArrangement(LayoutList& list);

    void AddImmediateLabel(ImmediateLabel label) { _nextLabels.push_back(std::move(label)); }
    /// Those of the frame that was stepped last.
    const std::vector<ImmediateLabel>& ImmediateLabels() const { return _labels; }

    void Step() override;
    void Paint(CanvasDrawList& list) const;

private:
    std::vector<Canvas*> _overlays;
    std::vector<Canvas*> _inWorld;
    std::vector<Ref<LayoutList>> _unarranged;
    std::vector<ImmediateLabel> _labels;
    std::vector<ImmediateLabel> _nextLabels;
};

} // namespace engine
