#pragma once
// The one scene object that hosts the routines of the static live-ops packages, which own no object of their
// own. It is made on first use and goes with its scene, taking its routines along.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Pelmak::Coroutines {

class CoroutineManager final : public engine::Component {
public:
    // The host, made as an object named "[CoroutineManager]" when there is none (never made, or destroyed).
    static CoroutineManager& Instance();

    // An empty handle when the host's object is on its way out.
    engine::RoutineHandle StartExternalCoroutine(engine::Routine routine);
    void StopExternalCoroutine(engine::RoutineHandle handle);
    // After `delay` seconds of real time (at least one wait, also for 0), starts or stops the routine.
    void StartExternalCoroutineDelayed(engine::Routine routine, float delay);
    void StopExternalCoroutineDelayed(engine::RoutineHandle handle, float delay);

protected:
    void OnDestroy() override;

private:
    bool HostAlive() const;
    engine::Routine StartAfter(engine::Routine routine, float delay);
    engine::Routine StopAfter(engine::RoutineHandle handle, float delay);

    static engine::Ref<CoroutineManager> instance;
};

}  // namespace Pelmak::Coroutines
