#pragma once

#include "engine/device/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class Framebuffer;

/// Draws scenes with no display, at the size of the `Screen`, for screenshots and measurements.
class OffscreenView {
public:
    /// Throws `std::runtime_error` when there is no OpenGL ES 3.0.
    explicit OffscreenView(RendererSettings settings = {});
    ~OffscreenView();

    /// Draws a frame as a window without a GPU would, and waits until it is finished.
    RenderStats Draw(Scene& scene);
    /// The same for `Renderer::DrawEmpty`.
    void DrawEmpty();

    /// An antialiased frame, as a window with a GPU would show it.
    TexturePtr Capture(Scene& scene);
    /// Saves a capture. A failure is logged as an error.
    bool SaveScreenshot(Scene& scene, const std::filesystem::path& path);

private:
    void BindPlainTarget();

    GlContext _context;
    Renderer _renderer;
    std::unique_ptr<Framebuffer> _plainTarget;
};

} // namespace engine
