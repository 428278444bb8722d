#include "engine/ui/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Rectangle.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Canvas units that a finger may slip and still be tapping.
constexpr float TAP_SLACK = 18;
/// The share of its speed that a gliding list keeps after a second.
constexpr float GLIDE_RETENTION = 0.08f;
constexpr float SLOWEST_GLIDE = 10;
/// Seconds over which the finger's speed is averaged.
constexpr float VELOCITY_MEMORY = 0.06f;
/// Canvas units that one notch of the wheel moves a list: half an offer row in the shop.
constexpr float WHEEL_NOTCH = 150;
/// Seconds in which what the wheel has yet to move shrinks to a third (1/e), so that notches slide instead of jumping.
constexpr float WHEEL_EASE = 0.03f;
/// Canvas units close enough to take at once.
constexpr float WHEEL_SNAP = 0.5f;

} // namespace

void ScrollView::SetVertical(bool vertical) {
    _vertical = vertical;
    Stop();
    _pointer.reset();
}

float ScrollView::NormalizedPosition() const {
    return Range() > 0 ? 1 - Offset() / Range() : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    Stop();
    ScrollTo((1 - position) * Range());
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    Stop();
}

bool ScrollView::BeginsDrag(Vec2 travel) const {
    return _vertical && !_pointer && Range() > 0 && std::abs(travel.y) > TAP_SLACK * Object().Scale().y;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _pointer = event.pointer;
    _pointerY = View().ToLocal(event.position).y;
    _lastOffset = Offset();
    Stop();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_pointer == event.pointer) {
        const float y = View().ToLocal(event.position).y;
        ScrollTo(Offset() + y - std::exchange(_pointerY, y));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_pointer == event.pointer) {
        _pointer.reset();
    }
}

void ScrollView::OnScroll(const WheelEvent& event) {
    if (!_vertical || _pointer) {
        return;
    }
    _velocity = 0;
    // Away from the player brings back what is above. What lies beyond either end is not kept for later.
    _wheelDistance = std::clamp(_wheelDistance - event.notches.y * WHEEL_NOTCH, -Offset(), Range() - Offset());
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_pointer) {
        const bool wheelArrives = std::abs(_wheelDistance) < WHEEL_SNAP;
        const float wheelStep = wheelArrives ? _wheelDistance : _wheelDistance * (1 - std::exp(-seconds / WHEEL_EASE));
        _wheelDistance -= wheelStep;
        _velocity = std::abs(_velocity) > SLOWEST_GLIDE ? _velocity * std::pow(GLIDE_RETENTION, seconds) : 0;
        ScrollTo(Offset() + wheelStep + _velocity * seconds);
    } else if (seconds > 0) {
        const float moved = Offset() - std::exchange(_lastOffset, Offset());
        _velocity = Lerp(_velocity, moved / seconds, seconds / VELOCITY_MEMORY);
    }
    PlaceThumb();
}

void ScrollView::OnDisable() {
    Stop();
}

float ScrollView::Offset() const {
    return _content ? _content->AnchoredPosition().y : 0;
}

float ScrollView::Range() const {
    return _content ? std::max(_content->Size().y - View().Size().y, 0.0f) : 0;
}

void ScrollView::ScrollTo(float offset) {
    const float held = std::clamp(offset, 0.0f, Range());
    if (held != Offset()) {
        _content->SetAnchoredPosition({_content->AnchoredPosition().x, held});
    }
}

void ScrollView::Stop() {
    _velocity = 0;
    _wheelDistance = 0;
}

void ScrollView::PlaceThumb() {
    if (!_thumb) {
        return;
    }
    const float length = _content->Size().y;
    const bool scrolls = Range() > 0;
    const Vec2 min(0, scrolls ? (Range() - Offset()) / length : 1);
    const Vec2 max(1, scrolls ? 1 - Offset() / length : 1);
    if (min != _thumb->AnchorMin() || max != _thumb->AnchorMax()) {
        _thumb->SetAnchors(min, max);
    }
}

Rectangle& ScrollView::View() const {
    return Object().Get<Rectangle>();
}

} // namespace engine
