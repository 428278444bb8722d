#pragma once

#include "engine/render/Antialiasing.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Programs.h"

#include <optional>

namespace engine {

/// Smooths what is drawn between `Begin` and `End` into the framebuffer that was bound before.
class Antialiaser {
public:
    explicit Antialiaser(RenderStats& stats);

    void Begin(Antialiasing method, glm::ivec2 size);
    void End();
    /// Goes back to the framebuffer that was bound before, and drops what was drawn since `Begin`, unless `End` came
    /// first.
    void Abandon();

private:
    RenderStats& _stats;
    Programs _programs;
    std::optional<Framebuffer> _rough;
    Antialiasing _method = Antialiasing::None;
    glm::ivec2 _size{0};
    int _target = 0;
};

} // namespace engine
