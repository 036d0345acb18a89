/*
 * Translates SDL mouse, key and text events into calls that queue them on Input. Forward picks the
 * event type, converts positions to the engine's screen pixels and looks up keys and buttons in
 * the helpers above it. Events and keys without a counterpart here are dropped.
 */
#include "engine/render/gl/window_input.h"

#include <SDL.h>

#include <optional>

#include "engine/input/input.h"

namespace engine::WindowInput {

namespace {

template <typename Enum>
Enum Offset(Enum first, int by) {
    // Works only where both enums number the range without gaps and in the same order: SDL's E
    // lies 4 after its A, so it becomes KeyCode::A + 4.
    return static_cast<Enum>(static_cast<int>(first) + by);
}

// Scancodes name a key's physical place, not the letter printed on it, so the result doesn't
// follow the keyboard layout. An empty result means the key isn't passed on.
std::optional<KeyCode> ToKeyCode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Offset(KeyCode::A, code - SDL_SCANCODE_A);
    // SDL counts the digit row from 1 to 9, then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Offset(KeyCode::Alpha1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return Offset(KeyCode::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        // Escape shares its code with the back button, and Return with the keypad's Enter, so the
        // game can't tell either pair apart.
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        default: return std::nullopt;
    }
}

// SDL numbers the buttons from 1 (left, middle, right); the engine from 0 (left, right, middle).
int ToButton(Uint8 sdlButton) {
    // Right and middle trade places: SDL's 3 becomes 1, while its 2 stays 2.
    switch (sdlButton) {
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return 0;
    }
}

}  // namespace

void Forward(const SDL_Event& event, float pixelsPerPoint, int drawableHeight) {
    // SDL measures y down from the top, the engine up from the bottom. With 2 pixels a point and a
    // drawable 1920 high, the point (100, 200) becomes (200, 1920 - 400) = (200, 1520).
    auto toScreen = [&](int x, int y) {
        return Vector2(static_cast<float>(x) * pixelsPerPoint,
                       static_cast<float>(drawableHeight) - static_cast<float>(y) * pixelsPerPoint);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            Input::QueuePointerDown(toScreen(event.button.x, event.button.y), ToButton(event.button.button));
            break;
        case SDL_MOUSEBUTTONUP:
            Input::QueuePointerUp(toScreen(event.button.x, event.button.y), ToButton(event.button.button));
            break;
        case SDL_MOUSEMOTION: Input::QueuePointerMove(toScreen(event.motion.x, event.motion.y)); break;
        case SDL_KEYDOWN:
            // Held keys repeat on the platform; the engine reports one down per press.
            if (event.key.repeat) break;
            if (auto key = ToKeyCode(event.key.keysym.scancode)) Input::QueueKeyDown(*key);
            break;
        case SDL_KEYUP:
            // A release has no repeats to filter, so each one for a known key is queued.
            if (auto key = ToKeyCode(event.key.keysym.scancode)) Input::QueueKeyUp(*key);
            break;
        // Typed text arrives apart from key events, already composed by the platform as UTF-8, so
        // layouts and input methods are respected here.
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        default: break;
    }
}

}  // namespace engine::WindowInput

