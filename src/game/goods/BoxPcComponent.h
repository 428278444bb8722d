#pragma once

#include "game/goods/BoxBase.h"

namespace game {

class PCComponentConfig;

/// A delivery box with one PC component. Opening it trades the box's body for the model, for good.
class BoxPcComponent : public BoxBase {
public:
    // Set by the scene.
    /// The closed box's visible body.
    engine::Ref<engine::SceneObject> _boxObj;
    const game::PCComponentConfig* PCComponentConfig = nullptr;

    void CreateBoxChild() override;
    void Open(float openDuration) override;
    void Close(float closeDuration) override;
    void OnRay(bool isRay) override;
    std::string_view NameType() const override { return "BoxPcComponent"; }

private:
    engine::Ref<engine::SceneObject> _boxChildObj;
};

} // namespace game
