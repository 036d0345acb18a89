#pragma once
// Pointer and keyboard state for the current frame. The window (or a script) queues events as they arrive; they
// take effect together at the start of the next frame, so every reader in a frame sees the same state. The mouse
// stands in for a single finger, and Escape is the Back key.

#include <string>

#include "engine/input/screen.h"  // pointer positions are in the screen's pixels
#include "engine/math/math.h"

namespace engine {

enum class KeyCode {
    None, Escape, Return, Backspace, Delete, Tab, Space, LeftArrow, RightArrow, UpArrow, DownArrow, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12
};

namespace Input {

// Buttons: 0 primary (the finger), 1 secondary, 2 middle; any other reads as never pressed.
// Down and up are true only in the frame the press or release was applied; both are true in a frame that got
// a press and its release. GetMouseButton is true while held and also in a frame whose press was released
// within it, so a quick tap is seen as a one-frame touch.
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
Vector2 mousePosition();  // pixels, origin bottom-left, +y up (like the UI's screen space)
// 1 while the primary button counts as held (GetMouseButton(0)), else 0.
int touchCount();

// Same per-frame rules as the buttons. A down for a key already held is a repeat and is not reported again.
bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
bool GetKeyUp(KeyCode key);
const std::string& inputString();  // UTF-8 typed this frame

void QueuePointerDown(Vector2 position, int button = 0);
void QueuePointerMove(Vector2 position);
void QueuePointerUp(Vector2 position, int button = 0);
void QueueKeyDown(KeyCode key);
void QueueKeyUp(KeyCode key);
void QueueText(std::string utf8);

}  // namespace Input

}  // namespace engine
