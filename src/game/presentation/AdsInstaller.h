#pragma once

#include "engine/injection/Installer.h"

namespace game {

/// Creates and binds the advertisement manager.
class AdsInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Injector& injector) override;
};

} // namespace game
