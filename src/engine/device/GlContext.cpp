#include "engine/device/GlContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr int SAMPLES = 4;

void StartVideo(bool onDisplay) {
    // Whoever owns the frame loop decides what a signal does.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!onDisplay) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot be there without that folder, and complains on standard error when it is tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to draw on ({}).", SDL_GetError()));
    }
    // Without a display SDL falls back to drawing where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (onDisplay && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on.");
    }
}

/// The software driver would take every core, and the thread that feeds it would keep being pushed aside.
void KeepACoreFromTheDriver() {
    if (const unsigned cores = std::thread::hardware_concurrency(); cores > 4) {
        SDL_setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), SDL_FALSE);
    }
}

bool DrawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* mark) { return name.find(mark) != name.npos; });
}

} // namespace

GlContext::GlContext(const std::optional<WindowSettings>& window) {
    KeepACoreFromTheDriver();
    StartVideo(window.has_value());
    const WindowSettings settings = window.value_or(WindowSettings{.size = {16, 16}});
    // Only a context can tell what draws it, so a hidden one is asked first.
    bool opened = Open(settings, 0);
    if (opened && window && !DrawsInSoftware()) {
        _multisampled = Open(settings, SAMPLES);
        opened = _multisampled || Open(settings, 0);
    }
    if (!opened) {
        const std::string reason = SDL_GetError();
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({}).", reason));
    }
    if (window) {
        SDL_ShowWindow(_window);
    }
}

GlContext::~GlContext() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlContext::Open(const WindowSettings& window, int samples) {
    Close();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (window.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = SDL_CreateWindow(window.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window.size.x,
                               window.size.y, flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    return _context != nullptr;
}

void GlContext::Close() {
    if (_context) {
        SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    }
    if (_window) {
        SDL_DestroyWindow(std::exchange(_window, nullptr));
    }
}

} // namespace engine
