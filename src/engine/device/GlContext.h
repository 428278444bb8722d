#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
};

/// An OpenGL ES 3.0 context, current for as long as it lives, and the platform window that it draws to.
class GlContext {
public:
    /// A window is multisampled unless it is drawn in software. With none, the context needs no display.
    /// Throws `std::runtime_error`, with one line for the player, when it cannot be had.
    explicit GlContext(const std::optional<WindowSettings>& window);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    SDL_Window* PlatformWindow() const { return _window; }
    bool IsMultisampled() const { return _multisampled; }

private:
    bool Open(const WindowSettings& window, int samples);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _multisampled = false;
};

} // namespace engine
