#pragma once
// The primary pointer (the first finger; the mouse on a desktop) as three events: a press, a drag with the
// movement since the previous frame, and a release. Pointer input counts only while the coordinator has
// initialised the game and touch is switched on.

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "flow/base/singleton_mb.h"
#include "race/coordinator_view.h"

class TouchManager : public SingletonMB<TouchManager> {
public:
    using OnTouchDragEventHandler = void(engine::Vector2 delta);
    using OnTouchUpEventHandler = void(engine::Vector2 delta);
    using OnTouchDownEventHandler = void(engine::Vector2 delta);

    engine::Event<OnTouchDragEventHandler> OnTouchDrag;  // every held frame: pixels moved since the previous frame
    engine::Event<OnTouchUpEventHandler> OnTouchUp;      // always zero
    engine::Event<OnTouchDownEventHandler> OnTouchDown;  // always zero

    bool TouchActive = false;  // written by the coordinator

    engine::Vector2 DeltaPosition() const { return m_DeltaPosition; }
    // Pixels moved since the press.
    engine::Vector2 DeltaFromStartPosition() const { return m_CurrentPosition - m_StartPosition; }

    engine::Vector2 m_StartPosition{0.0f};    // pixels, at the last press
    engine::Vector2 m_CurrentPosition{0.0f};  // pixels, at the last held frame
    engine::Vector2 m_LastPosition{0.0f};     // pixels, at the previous held frame (or the press)
    engine::Vector2 m_DeltaPosition{0.0f};    // the last value handed to any of the events

protected:
    void Update() override;

private:
    void Raise(engine::Event<void(engine::Vector2)>& event, engine::Vector2 delta);

    CoordinatorView m_GameManager;
};
