#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

#include <map>

namespace engine {

class Scene;
class SceneObject;

/// Hands each pointer's events, and the wheel's, to the controls on the overlay canvases, by the rules in
/// PointerHandlers.h.
class PointerSystem : public System {
public:
    explicit PointerSystem(Scene& scene) : System(Phase::Input), _scene(scene) {}

    void Step() override;
    /// A pause lets go of every pointer, and clicks nothing.
    void OnPause(bool paused) override;

private:
    /// A pointer that is down.
    struct Touch {
        Vec2 start{0};
        Vec2 position{0};
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);
    /// Returns the object that was pressed, if it still is.
    Ref<SceneObject> LetGo(int pointer);

    Scene& _scene;
    std::map<int, Touch> _touches;
};

} // namespace engine
