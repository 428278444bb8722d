#include "engine/device/Window.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string_view>

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

/// By their place on the keyboard, so that walking works in every layout.
const std::map<SDL_Scancode, Key> KEYS{
    {SDL_SCANCODE_W, Key::W},       {SDL_SCANCODE_A, Key::A},         {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},       {SDL_SCANCODE_UP, Key::Up},       {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_F10, Key::F10},
};

} // namespace

Window::Window(const WindowSettings& settings) : _context(settings) {
    // Fingers and the mouse are pointers of their own, and neither may be reported as the other as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_GL_SetSwapInterval(1);
}

std::vector<InputEvent> Window::Poll() {
    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event, input);
    }
    return input;
}

void Window::Present() {
    SDL_GL_SwapWindow(_context.PlatformWindow());
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_context.PlatformWindow(), &size.x, &size.y);
    return size;
}

void Window::Handle(const SDL_Event& event, std::vector<InputEvent>& input) {
    switch (event.type) {
    case SDL_QUIT:
        _closed = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.emplace_back(
                MouseEvent(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK) {
            input.emplace_back(MouseEvent(Kind::Move, event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        // A touchpad's swipes come as fractions. Where the system turns the direction round ("natural" scrolling, which
        // SDL marks as flipped), the amounts already carry it, and lists move as in the player's other programs.
        input.emplace_back(WheelEvent{MousePixels(event.wheel.mouseX, event.wheel.mouseY),
                                      Vec2(event.wheel.preciseX, event.wheel.preciseY)});
        break;
    case SDL_FINGERDOWN:
        input.emplace_back(FingerEvent(Kind::Down, event));
        break;
    case SDL_FINGERMOTION:
        input.emplace_back(FingerEvent(Kind::Move, event));
        break;
    case SDL_FINGERUP:
        input.emplace_back(FingerEvent(Kind::Up, event));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.type == SDL_KEYDOWN) {
            _keyRepeating = event.key.repeat != 0;
        }
        if (const auto key = KEYS.find(event.key.keysym.scancode); key != KEYS.end() && !event.key.repeat) {
            input.emplace_back(KeyEvent{key->second, event.key.state == SDL_PRESSED});
        }
        break;
    case SDL_TEXTINPUT:
        // Only a key that goes down types: a held one that repeats its character does not.
        if (!_keyRepeating) {
            for (const char character : std::string_view(event.text.text)) {
                input.emplace_back(TextEvent{character});
            }
        }
        break;
    }
}

void Window::HandleWindowEvent(int what) {
    if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_FOCUS_GAINED) {
        _lostFocus = what == SDL_WINDOWEVENT_FOCUS_LOST;
    }
    _minimised = SDL_GetWindowFlags(_context.PlatformWindow()) & SDL_WINDOW_MINIMIZED;
}

PointerEvent Window::MouseEvent(Kind kind, int x, int y) const {
    return {kind, MOUSE_POINTER, MousePixels(x, y)};
}

Vec2 Window::MousePixels(int x, int y) const {
    // On a dense display the mouse is reported in larger units than pixels.
    glm::ivec2 units;
    SDL_GetWindowSize(_context.PlatformWindow(), &units.x, &units.y);
    return (Vec2(x, units.y - 1 - y) + 0.5f) * Vec2(Size()) / Vec2(units);
}

PointerEvent Window::FingerEvent(Kind kind, const SDL_Event& event) {
    auto finger = std::ranges::find(_fingers, std::optional<std::int64_t>(event.tfinger.fingerId));
    if (finger == _fingers.end()) {
        finger = std::ranges::find_if(_fingers, [](const std::optional<std::int64_t>& free) { return !free; });
    }
    if (finger == _fingers.end()) {
        finger = _fingers.emplace(finger);
    }
    *finger = event.tfinger.fingerId;
    if (kind == Kind::Up) {
        finger->reset();
    }
    return {kind, int(finger - _fingers.begin()), Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(Size())};
}

} // namespace engine
