#pragma once
// A timeline of pointer and key actions for tests and autoplay, played by the InputSystem one frame at a time
// just before it applies the frame's events, so what a step does is seen in that same frame:
//
//     auto script = std::make_shared<ScriptedInput>();
//     script->Press({540, 400}).DragTo({540, 900}, 10).Release();
//     World::Current().System<InputSystem>().Play(script);
//
// Every action takes one frame (DragTo one per move); Wait and WaitSeconds put time between actions. The
// pointer is the primary button.

#include <deque>
#include <optional>
#include <string>

#include "engine/input/input.h"

namespace engine {

class ScriptedInput {
public:
    ScriptedInput& Press(Vector2 position);
    // Moves in `frames` equal steps from where the pointer is, reaching `position` in the last one.
    ScriptedInput& DragTo(Vector2 position, int frames);
    ScriptedInput& Release();
    // Press and release in one frame.
    ScriptedInput& Tap(Vector2 position);
    // Key down and up in one frame.
    ScriptedInput& Key(KeyCode key);
    ScriptedInput& Type(std::string utf8);
    // `frames` frames without an action.
    ScriptedInput& Wait(int frames);
    // The next action comes on the first frame at least `seconds` of real time after the previous one.
    ScriptedInput& WaitSeconds(double seconds);

    // Drops the steps left; a pointer the script holds down is let go where it is, in the next frame.
    void Cancel();

    bool IsDone() const { return m_Steps.empty(); }
    Vector2 pointerPosition() const { return m_Position; }

    // This frame's share of the script; the InputSystem calls it at the frame start.
    void RunFrame();

private:
    enum class Action { Press, DragTo, Release, Tap, Key, Type, WaitFrames, WaitSeconds };
    struct Step {
        Action action;
        Vector2 position{0.0f};
        int frames = 1;
        double seconds = 0.0;
        KeyCode key = KeyCode::None;
        std::string text;
        int framesDone = 0;  // frames this step has acted or waited
        Vector2 dragFrom{0.0f};
    };

    ScriptedInput& Add(Step step);
    void Act(Step& step);

    std::deque<Step> m_Steps;
    Vector2 m_Position{0.0f};
    bool m_Holding = false;  // pressed and not yet released
    std::optional<double> m_LastActionTime;  // the script's start until its first action
};

}  // namespace engine
