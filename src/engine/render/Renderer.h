#pragma once

#include "engine/render/Antialiasing.h"
#include "engine/render/RenderStats.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Scene;

struct RendererSettings {
    /// Where the scenery's baked light is kept between runs. Without one, it is baked before the first frame.
    std::filesystem::path lightFile;
    /// Draws gizmos, with the objects of this name as the selected ones.
    std::optional<std::string> gizmos;
};

/// Draws scenes with the OpenGL ES 3.0 context that is current, which must outlive it.
class Renderer {
public:
    explicit Renderer(RendererSettings settings = {});
    ~Renderer();

    /// Has the driver compile now what would otherwise stall later frames. It draws over the bound framebuffer, and
    /// touches nothing of a scene, which may be built on another thread meanwhile.
    void Rehearse(Antialiasing antialiasing);
    /// Lights a scene that has begun and paints its pictures, which its first frame otherwise has to. It needs no GL,
    /// and may run on another thread during `Rehearse`.
    void Prepare(Scene& scene);
    /// Draws what the main camera sees, and the canvases, at the size of the `Screen` into the bound framebuffer,
    /// which needs depth and stencil. The first frame of a scene also makes ready the textures that later ones may
    /// need. What is thrown while a frame is composed, by the canvases for one, leaves it only once all the work that
    /// it handed to other cores is done, and with the framebuffer that it was given bound again.
    RenderStats Draw(Scene& scene, Antialiasing antialiasing);
    /// A clear and one quad over the screen: the least that a frame can cost.
    void DrawEmpty();

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
};

} // namespace engine
