#pragma once

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace engine {

/// One overlay canvas on a screen of the reference size, so that a unit is a pixel.
class UiTest : public support::EngineTest {
protected:
    UiTest() {
        Screen::Current().Resize(Canvas::REFERENCE_SIZE);
        canvas = &AddCanvas(0).Object();
    }

    Canvas& AddCanvas(int sortOrder) { return Canvas::Overlay(Scene().AddObject("Canvas"), sortOrder); }

    /// `corner` is from the bottom left of the parent to its own.
    static SceneObject& AddBox(SceneObject& parent, Vec2 corner, Vec2 size) {
        Rectangle& rectangle = Rectangle::AddTo(parent, "Box");
        rectangle.SetAnchors(Vec2(0), Vec2(0));
        rectangle.SetSizeDelta(size);
        rectangle.SetAnchoredPosition(corner + size / 2.0f);
        return rectangle.Object();
    }

    static PointerEvent Down(Vec2 at, int pointer = 0) { return {PointerEvent::Kind::Down, pointer, at}; }
    static PointerEvent Move(Vec2 to, int pointer = 0) { return {PointerEvent::Kind::Move, pointer, to}; }
    static PointerEvent Up(Vec2 at, int pointer = 0) { return {PointerEvent::Kind::Up, pointer, at}; }

    void Tap(Vec2 at) {
        Step({Down(at), Up(at)});
        Step();
    }

    SceneObject* canvas;
};

} // namespace engine
