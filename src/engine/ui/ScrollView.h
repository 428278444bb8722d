#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

#include <optional>

namespace engine {

class Rectangle;

/// A window onto a taller rectangle that is dragged up and down, and glides on when let go; the wheel and a touchpad
/// move it too. It clips what is below it.
class ScrollView : public Component, public IPointerDownHandler, public IDragHandler, public IScrollHandler {
public:
    // Set by the scene.
    /// A child whose anchors and pivot are at the top.
    Ref<Rectangle> _content;
    /// Optional: stretched over the part of its parent's height that stands for what is in view.
    Ref<Rectangle> _thumb;

    /// Off, the list cannot be scrolled by hand.
    void SetVertical(bool vertical);

    /// 1 at the top, 0 at the bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void OnPointerDown(const PointerEvent& event) override;
    bool BeginsDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Ignored while a finger drags the list.
    void OnScroll(const WheelEvent& event) override;

private:
    void LateUpdate() override;
    void OnDisable() override;

    /// Canvas units from the top.
    float Offset() const;
    float Range() const;
    void ScrollTo(float offset);
    /// Ends a glide, and what the wheel has yet to move.
    void Stop();
    void PlaceThumb();

    Rectangle& View() const;

    bool _vertical = true;
    std::optional<int> _pointer;
    float _pointerY = 0;
    float _lastOffset = 0;
    float _velocity = 0;      ///< canvas units a second
    float _wheelDistance = 0; ///< canvas units that the wheel has asked for and the list has yet to move
};

} // namespace engine
