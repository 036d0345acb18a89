/*
 * Records a chain of steps and plays them back as queued Input events. The builder calls append
 * through Add and return the script itself; RunFrame works on the front step and passes actions to
 * Act. Act also tracks the pointer's position and whether it is held, which later drags, releases
 * and Cancel rely on.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

ScriptedInput& ScriptedInput::Press(Vector2 position) { return Add({Action::Press, position}); }

ScriptedInput& ScriptedInput::DragTo(Vector2 position, int frames) {
    // At least one frame, because Act divides by this number.
    return Add({Action::DragTo, position, std::max(frames, 1)});
}

ScriptedInput& ScriptedInput::Release() { return Add({Action::Release}); }

ScriptedInput& ScriptedInput::Tap(Vector2 position) { return Add({Action::Tap, position}); }

ScriptedInput& ScriptedInput::Key(KeyCode key) {
    Step step{Action::Key};
    step.key = key;
    return Add(std::move(step));
}

ScriptedInput& ScriptedInput::Type(std::string utf8) {
    Step step{Action::Type};
    step.text = std::move(utf8);
    return Add(std::move(step));
}

// A count of zero or less costs no frame: RunFrame drops such a step and goes straight on to the
// next. Wait(2) uses up two frames.
ScriptedInput& ScriptedInput::Wait(int frames) { return Add({Action::WaitFrames, Vector2(0.0f), frames}); }

ScriptedInput& ScriptedInput::WaitSeconds(double seconds) {
    Step step{Action::WaitSeconds};
    step.seconds = seconds;
    return Add(std::move(step));
}

void ScriptedInput::Cancel() {
    m_Steps.clear();
    if (!m_Holding) return;
    m_Holding = false;
    Input::QueuePointerUp(m_Position);
}

// A wait that is over hands the same frame on to the next step; an action ends the frame's share.
void ScriptedInput::RunFrame() {
    const double now = World::Current().time().unscaledTime;
    // A leading WaitSeconds is measured from the first frame the script runs, not from when it was
    // built.
    if (!m_LastActionTime) m_LastActionTime = now;
    while (!m_Steps.empty()) {
        Step& step = m_Steps.front();
        if (step.action == Action::WaitSeconds) {
            // The tolerance keeps a sum of frame lengths that rounds just short from costing a frame.
            if (now - *m_LastActionTime + 1e-9 < step.seconds) return;
            m_Steps.pop_front();
            continue;
        }
        if (step.action == Action::WaitFrames && step.framesDone >= step.frames) {
            m_Steps.pop_front();
            continue;
        }
        // Frame waits leave the time of the last action alone. After an action at 1.0, a Wait
        // followed by WaitSeconds(0.5) is over at 1.5, unless the frames take longer.
        if (step.action != Action::WaitFrames) {
            Act(step);
            m_LastActionTime = now;
        }
        if (++step.framesDone >= step.frames) m_Steps.pop_front();
        return;
    }
}

ScriptedInput& ScriptedInput::Add(Step step) {
    m_Steps.push_back(std::move(step));
    return *this;
}

void ScriptedInput::Act(Step& step) {
    switch (step.action) {
        case Action::Press:
            m_Position = step.position;
            m_Holding = true;
            Input::QueuePointerDown(m_Position);
            break;
        case Action::DragTo: {
            // The start is taken when the drag begins, not when it was added, so it follows from
            // the steps played before.
            if (step.framesDone == 0) step.dragFrom = m_Position;
            // Dragging from y 400 to 900 in 10 frames gives t = 0.1 and y 450 first, then 500.
            const float t = static_cast<float>(step.framesDone + 1) / static_cast<float>(step.frames);
            // The last move lands exactly, whatever the rounding of the ones before.
            const bool last = step.framesDone + 1 == step.frames;
            m_Position = last ? step.position : step.dragFrom + (step.position - step.dragFrom) * t;
            Input::QueuePointerMove(m_Position);
            break;
        }
        case Action::Release:
            m_Holding = false;
            Input::QueuePointerUp(m_Position);
            break;
        case Action::Tap:
            m_Position = step.position;
            // The tap's own release follows below, so a later Cancel has nothing left to let go.
            m_Holding = false;
            Input::QueuePointerDown(m_Position);
            Input::QueuePointerUp(m_Position);
            break;
        case Action::Key:
            Input::QueueKeyDown(step.key);
            Input::QueueKeyUp(step.key);
            break;
        case Action::Type:
            Input::QueueText(step.text);
            break;
        case Action::WaitFrames:
        case Action::WaitSeconds:
            break;  // waits are timed by RunFrame
    }
}

}  // namespace engine
