#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/input/scripted_input.h"

namespace engine {

void InputSystem::Play(std::shared_ptr<ScriptedInput> script) {
    if (script) m_Scripts.push_back(std::move(script));
}

// Scripts queue first, so what they do this frame is seen this frame, in the order they were played.
void InputSystem::OnFrameStart() {
    RunScripts();
    ApplyQueue();
}

void InputSystem::QueuePointer(Vector2 position, int button, bool down) {
    m_Queue.emplace_back(PointerEvent{position, button, down});
}

void InputSystem::QueuePointerMove(Vector2 position) { m_Queue.emplace_back(PointerEvent{position, -1, false}); }

void InputSystem::QueueKey(KeyCode key, bool down) { m_Queue.emplace_back(KeyEvent{key, down}); }

void InputSystem::QueueText(std::string utf8) { m_Queue.emplace_back(TextEvent{std::move(utf8)}); }

bool InputSystem::ButtonDown(int button) const {
    const SwitchState* state = ButtonState(button);
    return state && state->down;
}

bool InputSystem::Button(int button) const {
    const SwitchState* state = ButtonState(button);
    return state && (state->held || state->down);
}

bool InputSystem::ButtonUp(int button) const {
    const SwitchState* state = ButtonState(button);
    return state && state->up;
}

bool InputSystem::KeyDown(KeyCode key) const {
    const SwitchState* state = KeyState(key);
    return state && state->down;
}

bool InputSystem::Key(KeyCode key) const {
    const SwitchState* state = KeyState(key);
    return state && (state->held || state->down);
}

bool InputSystem::KeyUp(KeyCode key) const {
    const SwitchState* state = KeyState(key);
    return state && state->up;
}

// A second press while held (a repeat, or a script pressing twice) is no new press; a release of something
// not held is no release.
void InputSystem::SwitchState::Press() {
    if (held) return;
    held = true;
    down = true;
}

void InputSystem::SwitchState::Release() {
    if (!held) return;
    held = false;
    up = true;
}

void InputSystem::RunScripts() {
    // A copy: a script may play another one from its step.
    const auto scripts = m_Scripts;
    for (const auto& script : scripts) script->RunFrame();
    std::erase_if(m_Scripts, [](const auto& script) { return script->IsDone(); });
}

void InputSystem::ApplyQueue() {
    for (SwitchState& button : m_Buttons) button.StartFrame();
    for (SwitchState& key : m_Keys) key.StartFrame();
    m_Text.clear();
    std::vector<QueuedEvent> queue;
    queue.swap(m_Queue);
    for (const QueuedEvent& event : queue) std::visit([this](const auto& e) { Apply(e); }, event);
}

void InputSystem::Apply(const PointerEvent& event) {
    m_PointerPosition = event.position;
    if (event.button < 0 || event.button >= kButtonCount) return;
    SwitchState& button = m_Buttons[static_cast<std::size_t>(event.button)];
    if (event.down) {
        button.Press();
    } else {
        button.Release();
    }
}

void InputSystem::Apply(const KeyEvent& event) {
    if (event.key == KeyCode::None) return;
    SwitchState& key = m_Keys[static_cast<std::size_t>(event.key)];
    if (event.down) {
        key.Press();
    } else {
        key.Release();
    }
}

void InputSystem::Apply(const TextEvent& event) { m_Text += event.utf8; }

const InputSystem::SwitchState* InputSystem::ButtonState(int button) const {
    if (button < 0 || button >= kButtonCount) return nullptr;
    return &m_Buttons[static_cast<std::size_t>(button)];
}

const InputSystem::SwitchState* InputSystem::KeyState(KeyCode key) const {
    const auto index = static_cast<int>(key);
    if (index <= 0 || index >= kKeyCount) return nullptr;
    return &m_Keys[static_cast<std::size_t>(index)];
}

}  // namespace engine
