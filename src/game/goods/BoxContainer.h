#pragma once

#include "game/goods/Container.h"

namespace engine {
class ClipPlayer;
} // namespace engine

namespace game {

/// The inside of a product box. It fills itself before its first frame; a new one comes full.
class BoxContainer : public Container {
public:
    // Set by the scene.
    /// Holds the clips "Open" and "Close".
    engine::Ref<engine::ClipPlayer> _animation;

    BoxContainer() : Container(ContainerType::Box) {}

    void Open();
    void Close();

private:
    void OnStart() override { UpdateInformation(); }
};

} // namespace game
