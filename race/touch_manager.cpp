/*
 * Polls the primary pointer each update and turns its state into press, release and drag events.
 * All of them go through Raise, which stores the delta before calling the handlers, so a handler
 * that reads DeltaPosition sees the value it was passed.
 */
#include "race/touch_manager.h"

#include "engine/input/input.h"

namespace {
constexpr int kPrimaryPointer = 0;
}

void TouchManager::Update() {
    if (!TouchActive || !m_GameManager.IsGameInitialized()) return;
    const engine::Vector2 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(kPrimaryPointer)) {
        m_StartPosition = pointer;
        // Makes the drag raised in the press frame zero instead of a jump from where the previous
        // touch ended.
        m_LastPosition = pointer;
        Raise(OnTouchDown, engine::Vector2(0.0f));
    }
    if (engine::Input::GetMouseButtonUp(kPrimaryPointer)) Raise(OnTouchUp, engine::Vector2(0.0f));
    // A press released within its frame is a tap: no drag.
    if (engine::Input::GetMouseButton(kPrimaryPointer) && !engine::Input::GetMouseButtonUp(kPrimaryPointer)) {
        m_CurrentPosition = pointer;
        const engine::Vector2 delta = m_CurrentPosition - m_LastPosition;
        m_LastPosition = m_CurrentPosition;
        Raise(OnTouchDrag, delta);
    }
}

void TouchManager::Raise(engine::Event<void(engine::Vector2)>& event, engine::Vector2 delta) {
    m_DeltaPosition = delta;
    if (!event.empty()) event(delta);
}
