/*
 * Keeps a marker and an arrow on the canvas in step with one target's place in the world. Activate
 * stores the target and starts the blinking, LateUpdate then places both images each frame, and
 * Deactivate hides the group and ends the tweens. The group's alpha shows or hides the whole
 * indicator, while the images are enabled one by one according to where the target is.
 */
#include "game/presentation/UITargetIndicator.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/UiTweens.h"

#include <cmath>

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr float BLINK_SECONDS = 0.5f;

// Compares with a tolerance, as a squared distance: colours less than 0.00001 apart count as
// equal.
bool IsSame(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

engine::Tween Blink(engine::Image& image, Color color) {
    // An image that already has the colour would blink between two equal ones, so it goes to white
    // instead.
    const Color other = IsSame(image.GetColor(), color) ? engine::colors::WHITE : color;
    return engine::tween::Tint(image, other, BLINK_SECONDS)
        .SetLoops(engine::FOREVER, engine::LoopType::Yoyo)
        .UseUnscaledTime();
}

bool IsOffScreen(Vec2 point) {
    const Vec2 size = engine::Screen::Size();
    return point.x <= 0 || point.y <= 0 || point.x >= size.x || point.y >= size.y;
}

} // namespace

void UITargetIndicator::Activate(engine::SceneObject* target, Color color, bool hideWhenVisible) {
    if (!target) {
        return;
    }
    _target = target;
    _hideWhenVisible = hideWhenVisible;
    _canvasGroup->SetAlpha(1);
    StartColorAnimation(IsSame(color, engine::colors::CLEAR) ? engine::colors::YELLOW : color);
}

void UITargetIndicator::Deactivate(const engine::SceneObject* target) {
    // A caller whose target has since been replaced must not hide the marker of the new one.
    if (target == _target) {
        _target = nullptr;
        _canvasGroup->SetAlpha(0);
        StopColorAnimation();
    }
}

void UITargetIndicator::OnCreate() {
    _mainCamera = engine::Camera::Main(GetScene());
    _indicatorRect = _indicatorImage->Object().Get<engine::Rectangle>();
    _arrowRect = _arrowImage->Object().Get<engine::Rectangle>();
    _canvasRect = Object().FindAbove<engine::Canvas>()->GetRectangle();
    _canvasGroup = Object().FindAbove<engine::CanvasGroup>();
    _canvasGroup->SetAlpha(0);
}

void UITargetIndicator::LateUpdate() {
    if (_target && _mainCamera) {
        UpdateIndicatorPosition();
    }
}

void UITargetIndicator::StartColorAnimation(Color color) {
    // Both old tweens must end first, or they would go on tinting the same images.
    StopColorAnimation();
    _colorIndicatorTween = Blink(*_indicatorImage, color);
    _colorArrowTween = Blink(*_arrowImage, color);
}

void UITargetIndicator::StopColorAnimation() {
    _colorIndicatorTween.Kill();
    _colorArrowTween.Kill();
}

void UITargetIndicator::UpdateIndicatorPosition() {
    if (_hideWhenVisible && IsTargetVisible()) {
        _indicatorImage->SetEnabled(false);
        _arrowImage->SetEnabled(false);
        return;
    }
    const Vec3 projected = _mainCamera->WorldToScreenPoint(_target->Position());
    const bool behind = projected.z < 0;
    const Vec2 point = behind ? -projected : projected;
    // Points from the middle of the screen to the target, and serves both the clamping and the
    // arrow.
    const Vec2 direction = engine::Normalized(point - engine::Screen::Size() / 2.0f);

    const Vec2 marker = _canvasRect->ToLocal(IsOffScreen(point) ? ClampScreenPosition(point, direction) : point);
    _indicatorRect->SetAnchoredPosition(marker);
    _indicatorImage->SetEnabled(true);

    // A target behind the camera gets the arrow even if its negated point falls inside the screen.
    _arrowImage->SetEnabled(behind || IsOffScreen(point));
    if (_arrowImage->IsEnabled()) {
        _arrowRect->SetAnchoredPosition(marker + direction * _arrowOffset);
        // The angle is measured from the right, but the arrow is drawn pointing up, hence the 90:
        // straight up gives 0 and right gives -90.
        _arrowRect->Object().SetEuler({0, 0, glm::degrees(std::atan2(direction.y, direction.x)) - 90});
    }
}

bool UITargetIndicator::IsTargetVisible() const {
    const Vec3 point = _mainCamera->WorldToViewportPoint(_target->Position());
    // The depth test is needed because a point behind the camera can also project into the 0 to 1
    // range.
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z > 0;
}

Vec2 UITargetIndicator::ClampScreenPosition(Vec2 point, Vec2 direction) const {
    const Vec2 middle = engine::Screen::Size() / 2.0f;
    // On a screen smaller than twice the buffer the room would be negative and the clamp's limits
    // would cross.
    const Vec2 room = glm::max(middle - _edgeBuffer, 0.0f);
    // Follows the direction to the nearer border. At 1920x1080 with a buffer of 50, the room is
    // (910, 490); direction (0.8, 0.6) reaches it after 1137.5 or 816.7, so the point is about
    // (1613, 1030). A zero component would divide by zero, and there the clamp below is enough.
    if (direction.x != 0 && direction.y != 0) {
        const Vec2 reach = room / glm::abs(direction);
        point = middle + direction * std::min(reach.x, reach.y);
    }
    return glm::clamp(point, middle - room, middle + room);
}

} // namespace game
