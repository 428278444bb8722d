#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component that tells the scene's injector what can be asked for. It runs before anything is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Injector& injector) = 0;
};

/// A bound instance with this interface is initialized once, when its scene has begun.
class Initializable {
public:
    virtual ~Initializable() = default;
    virtual void Initialize() = 0;
};

} // namespace engine
