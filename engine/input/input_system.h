#pragma once
// The world's input state: the events queued since the last frame, applied at the start of each frame after
// the running input scripts have queued theirs. Made on first use through the Input functions.

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/world.h"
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

    bool ButtonDown(int button) const;
    bool Button(int button) const;
    bool ButtonUp(int button) const;
    Vector2 pointerPosition() const { return m_PointerPosition; }
    bool KeyDown(KeyCode key) const;
    bool Key(KeyCode key) const;
    bool KeyUp(KeyCode key) const;
    const std::string& text() const { return m_Text; }

private:
    // One button or key: held persists across frames, the rest is about the current frame only.
    struct SwitchState {
        bool held = false;
        bool down = false;
        bool up = false;
        void Press();
        void Release();
        void StartFrame() { down = up = false; }
    };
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
    const SwitchState* ButtonState(int button) const;
    const SwitchState* KeyState(KeyCode key) const;

    std::vector<std::shared_ptr<ScriptedInput>> m_Scripts;
    std::vector<QueuedEvent> m_Queue;
    std::array<SwitchState, kButtonCount> m_Buttons;
    std::array<SwitchState, kKeyCount> m_Keys;
    Vector2 m_PointerPosition{0.0f};
    std::string m_Text;
};

}  // namespace engine
