#pragma once
// A deadline in real seconds for an answer that may never come (a channel's rewarded video that never calls
// back). It runs on a host object of its own that survives scene loads, so no screen has to stay alive for it.

#include <functional>

#include "engine/core/component.h"

class VideoAnswerTimeout : public engine::Component {
public:
    // Calls `onTimeout` once `realSeconds` have passed, whatever the time scale, unless cancelled first. Outside
    // a world nothing is watched.
    static engine::RoutineHandle Watch(double realSeconds, std::function<void()> onTimeout);
    // The answer came: the deadline is dropped. A deadline that already passed or was dropped is left alone.
    static void Cancel(engine::RoutineHandle& deadline);

private:
    static VideoAnswerTimeout* Host();
    engine::Routine TimeoutRoutine(double realSeconds, std::function<void()> onTimeout);
};
