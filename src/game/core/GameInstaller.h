#pragma once

#include "engine/injection/Installer.h"

namespace game {

/// The composition root: what components may ask for, and which of them must be up before the others.
class GameInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Injector& injector) override;
};

} // namespace game
