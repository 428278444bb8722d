#pragma once

#include "engine/physics/Collider.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Rectangle.h"
#include "game/core/InteractController.h"
#include "game/core/UIButtonsManager.h"
#include "tests/game/goods/GoodsTest.h"

namespace support {

/// Something to point at, which counts what is done to it.
struct Target : engine::Component, game::IInteractable {
    void Interact() override { ++uses; }
    void OnRay(bool isRay) override { rays += isRay ? '+' : '-'; }
    float HoldTime() const override { return holdTime; }
    bool IsSingleInteract() const override { return single; }
    bool CanInteract() const override { return accepts; }
    std::string_view NameType() const override { return kind; }

    float holdTime = 0;
    bool single = true;
    bool accepts = true;
    std::string_view kind = "Target";

    int uses = 0;
    std::string rays;
};

/// The player stands at the start, with nothing under the crosshair until the test puts it there.
class CrosshairTest : public GoodsTest {
protected:
    /// Long enough for one ray check.
    static constexpr float CHECK = 0.12f;

    Target& PointAt(std::string_view kind = "Target", float metres = 1.5f) {
        engine::SceneObject& object = Scene().AddObject("Target", Ahead(metres));
        object.Add<engine::BoxCollider>(engine::Vec3(0.1f));
        Target& target = object.Add<Target>();
        target.kind = kind;
        Wait(CHECK);
        return target;
    }
    void SetInSight(Target& target, bool inSight) {
        target.Object().SetActive(inSight);
        Wait(CHECK);
    }

    // The interact button, under a finger of its own.
    void Press() { Touch(engine::PointerEvent::Kind::Down); }
    void Release() { Touch(engine::PointerEvent::Kind::Up); }

private:
    void Touch(engine::PointerEvent::Kind kind) {
        const engine::SceneObject& button = The<game::UIButtonsManager>()._interactButton->Object();
        Step({engine::PointerEvent{kind, 1, button.Get<engine::Rectangle>().ScreenBounds().Centre()}});
    }
};

} // namespace support
