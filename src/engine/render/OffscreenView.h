#pragma once

#include "engine/device/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Framebuffer.h"

#include <filesystem>
#include <optional>

namespace engine {

/// Draws scenes with no display, at the size of the `Screen`, for screenshots and measurements.
class OffscreenView {
public:
    /// Throws `std::runtime_error` when there is no OpenGL ES 3.0.
    explicit OffscreenView(RendererSettings settings = {});

    /// `Renderer::Rehearse`, as a window without a GPU has it done.
    void Rehearse();
    /// `Renderer::Prepare`.
    void Prepare(Scene& scene);
    /// Draws a frame, by default as a window without a GPU does, and waits until it is finished.
    RenderStats Draw(Scene& scene, Antialiasing antialiasing = Antialiasing::EdgeFilter);
    /// The same for `Renderer::DrawEmpty`.
    void DrawEmpty();

    TexturePtr Capture(Scene& scene, Antialiasing antialiasing = Antialiasing::Supersampling);
    /// Saves a capture. A failure is logged as an error.
    bool SaveScreenshot(Scene& scene, const std::filesystem::path& path);

private:
    GlContext _context;
    Renderer _renderer;
    std::optional<Framebuffer> _target;
};

} // namespace engine
