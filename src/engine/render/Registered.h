#pragma once

#include "engine/scene/Scene.h"

#include <vector>

namespace engine {

/// Base of the components that the renderer looks for: while one runs it is in its scene's `Registry<Self>`.
template <class Self>
class Registered : public Component {
public:
    static const std::vector<Self*>& RunningIn(Scene& scene) { return scene.GetSystem<Registry<Self>>().Members(); }

protected:
    void OnEnable() override { GetScene().template GetSystem<Registry<Self>>().Add(static_cast<Self&>(*this)); }
    void OnDisable() override { GetScene().template GetSystem<Registry<Self>>().Remove(static_cast<Self&>(*this)); }
};

} // namespace engine
