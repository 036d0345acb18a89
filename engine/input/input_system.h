#pragma once
// The world's input state: the events queued since the last frame, applied at the start of each frame after
// the running input scripts have queued theirs. Made on first use through the Input functions.

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/input/input.h"

namespace engine {

class ScriptedInput;

class InputSystem final : public WorldSystem {
public:
    static constexpr int kButtonCount = 3;
    static constexpr int kKeyCount = static_cast<int>(KeyCode::F12) + 1;

    // Runs the script one frame at a time from the next frame start until it is done.
    void Play(std::shared_ptr<ScriptedInput> script);

    void OnFrameStart() override;

    void QueuePointer(Vector2 position, int button, bool down);
    void QueuePointerMove(Vector2 position);
    void QueueKey(KeyCode key, bool down);
    void QueueText(std::string utf8);

    // One button or key: held persists across frames, down and up are about the current frame only.
    struct SwitchState {
        bool held = false;
        bool down = false;
        bool up = false;
        // Held, or pressed and released within this frame.
        bool pressed() const { return held || down; }
        void Apply(bool press);
        void StartFrame() { down = up = false; }
    };

    // Unknown buttons and keys read as never pressed.
    SwitchState Button(int button) const;
    SwitchState Key(KeyCode key) const;
    Vector2 pointerPosition() const { return m_PointerPosition; }
    const std::string& text() const { return m_Text; }

private:
    struct PointerEvent {
        Vector2 position;
        int button;  // -1: a move
        bool down;
    };
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct TextEvent {
        std::string utf8;
    };
    using QueuedEvent = std::variant<PointerEvent, KeyEvent, TextEvent>;

    void RunScripts();
    void ApplyQueue();
    void Apply(const PointerEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event);

    std::vector<std::shared_ptr<ScriptedInput>> m_Scripts;
    std::vector<QueuedEvent> m_Queue;
    std::array<SwitchState, kButtonCount> m_Buttons;
    std::array<SwitchState, kKeyCount> m_Keys;
    Vector2 m_PointerPosition{0.0f};
    std::string m_Text;
};

}  // namespace engine
