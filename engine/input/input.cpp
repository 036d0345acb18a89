/*
 * Forwards the Input functions to the InputSystem of the current world, looked up anew on each
 * call, so making another world current also switches the state being read. The Queue functions
 * append events for later, while the getters return what the latest frame start applied. A press
 * queued in the middle of a frame therefore doesn't show in the getters until the next frame
 * start.
 */
#include "engine/input/input.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace engine::Input {
namespace {

InputSystem& System() { return World::Current().System<InputSystem>(); }

}  // namespace

bool GetMouseButtonDown(int button) { return System().Button(button).down; }
bool GetMouseButton(int button) { return System().Button(button).pressed(); }
bool GetMouseButtonUp(int button) { return System().Button(button).up; }
Vector2 mousePosition() { return System().pointerPosition(); }
int touchCount() { return System().Button(0).pressed() ? 1 : 0; }

bool GetKeyDown(KeyCode key) { return System().Key(key).down; }
bool GetKey(KeyCode key) { return System().Key(key).pressed(); }
bool GetKeyUp(KeyCode key) { return System().Key(key).up; }
const std::string& inputString() { return System().text(); }

void QueuePointerDown(Vector2 position, int button) { System().QueuePointer(position, button, true); }
void QueuePointerMove(Vector2 position) { System().QueuePointerMove(position); }
void QueuePointerUp(Vector2 position, int button) { System().QueuePointer(position, button, false); }
void QueueKeyDown(KeyCode key) { System().QueueKey(key, true); }
void QueueKeyUp(KeyCode key) { System().QueueKey(key, false); }
void QueueText(std::string utf8) { System().QueueText(std::move(utf8)); }

}  // namespace engine::Input
