#pragma once

#include "engine/injection/Installer.h"
#include "engine/math/Math.h"

namespace game {

class GameManager : public engine::Component, public engine::Initializable {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    // Set by the scene.
    /// The point in front of the door that customers walk to.
    engine::Ref<engine::SceneObject> _clubEnterancePos;

    engine::Event<> OnNewDay;

    void Initialize() override;
    /// Builds the scene anew. Nothing is saved first.
    void RestartScene();
    engine::Vec3 ClubEnterancePosition() const;

private:
    void OnStart() override;
};

} // namespace game
