/*
 * Sets up both kinds of canvas and keeps overlays matched to the screen. An overlay's object is
 * scaled so that its units come out as pixels, and its rectangle takes whatever size then fills
 * the screen. While enabled, a canvas is registered with the scene's CanvasSystem, which refits
 * its overlays in each step.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/PointerSystem.h"

namespace engine {

Canvas& Canvas::Overlay(SceneObject& object, int sortOrder) {
    Canvas& canvas = object.Add<Canvas>(object.Add<Rectangle>(), sortOrder);
    canvas.FitScreen();
    object.GetScene().GetSystem<PointerSystem>();
    return canvas;
}

Canvas& Canvas::InWorld(SceneObject& object, Vec2 size, float metresPerUnit) {
    Rectangle& rectangle = object.Add<Rectangle>();
    rectangle.SetSizeDelta(size);
    object.SetLocalScale(Vec3(metresPerUnit));
    return object.Add<Canvas>(rectangle, std::nullopt);
}

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = Screen::Size() / REFERENCE_SIZE;
    // The smaller ratio keeps the whole reference size visible: a 2560x1080 screen gives 1.33 and
    // 1, so the scale is 1 and the canvas becomes 2560x1080 units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitScreen() {
    const Vec2 screen = Screen::Size();
    if (!IsOverlay() || screen == _fittedScreen) {
        return;
    }
    _fittedScreen = screen;
    const float scale = PixelsPerUnit();
    Object().SetLocalPosition(Vec3(screen / 2.0f, 0));
    Object().SetLocalScale(Vec3(scale));
    _rectangle.SetSizeDelta(screen / scale);
}

void Canvas::OnEnable() {
    FitScreen();
    GetScene().GetSystem<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() {
    GetScene().GetSystem<CanvasSystem>().Remove(*this);
}

} // namespace engine
