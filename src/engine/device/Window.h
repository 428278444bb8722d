#pragma once

#include "engine/device/GlContext.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;

namespace engine {

/// The game's window: what it is drawn in, and where its input comes from.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings);

    /// Takes in what has happened since the last call, and returns the input among it.
    std::vector<InputEvent> Poll();
    /// Shows what has been drawn.
    void Present();

    /// In pixels.
    glm::ivec2 Size() const;
    bool IsMultisampled() const { return _context.IsMultisampled(); }
    bool IsMinimised() const { return _minimised; }
    /// Minimised, or another window has taken the keyboard.
    bool IsInBackground() const { return _minimised || _lostFocus; }
    bool WasClosed() const { return _closed; }

private:
    void Handle(const SDL_Event& event, std::vector<InputEvent>& input);
    void HandleWindowEvent(int what);
    PointerEvent MouseEvent(PointerEvent::Kind kind, int x, int y) const;
    /// From the platform's units from the top left.
    Vec2 MousePixels(int x, int y) const;
    PointerEvent FingerEvent(PointerEvent::Kind kind, const SDL_Event& event);

    GlContext _context;
    /// The platform's id of the finger that each pointer is; none for a free pointer.
    std::vector<std::optional<std::int64_t>> _fingers;
    bool _minimised = false;
    bool _lostFocus = false;
    bool _closed = false;
    /// The last key to go down is being held, and the platform repeats it.
    bool _keyRepeating = false;
};

} // namespace engine
