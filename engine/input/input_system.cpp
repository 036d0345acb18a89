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

InputSystem::SwitchState InputSystem::Button(int button) const {
    if (button < 0 || button >= kButtonCount) return {};
    return m_Buttons[static_cast<std::size_t>(button)];
}

InputSystem::SwitchState InputSystem::Key(KeyCode key) const {
    const auto index = static_cast<int>(key);
    if (index <= 0 || index >= kKeyCount) return {};
    return m_Keys[static_cast<std::size_t>(index)];
}

// A second press while held (a repeat, or a script pressing twice) is no new press; a release of something
// not held is no release.
void InputSystem::SwitchState::Apply(bool press) {
    if (held == press) return;
    held = press;
    (press ? down : up) = true;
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
    m_Buttons[static_cast<std::size_t>(event.button)].Apply(event.down);
}

void InputSystem::Apply(const KeyEvent& event) {
    const auto index = static_cast<int>(event.key);
    if (index <= 0 || index >= kKeyCount) return;
    m_Keys[static_cast<std::size_t>(index)].Apply(event.down);
}

void InputSystem::Apply(const TextEvent& event) { m_Text += event.utf8; }

}  // namespace engine
