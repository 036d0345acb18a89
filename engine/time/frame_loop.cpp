// The frame loop: one World::Step is one frame, its phases in a fixed order:
// input; fixed steps (FixedUpdate, physics and its contacts, routines waiting for the step); Update, routines,
// delayed calls, tweens, LateUpdate; render; routines waiting for the end of the frame; destruction and scene
// loads.

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

template <typename Hook>
void World::CallEach(std::map<int, std::vector<Component*>>& registry, Hook hook) {
    for (auto& [order, components] : registry) {
        // Components woken during the walk join at the end and wait for their Start anyway.
        const std::size_t count = components.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = components[i];
            if (c->m_Destroyed || !c->m_Started || !c->isActiveAndEnabled()) continue;
            hook(*c);
        }
    }
}

template <typename Hook>
void World::CallHook(Hook hook) {
    CallEach(m_Registry, hook);
}

template <typename Hook>
void World::CallFrameHook(FrameHook which, Hook hook) {
    CallEach(m_FrameHookCallees[which], hook);
    DropEmptyHooks();
}

void World::Step(double realDeltaSeconds) {
    TimeState& t = m_Time;
    const double realDelta = std::max(realDeltaSeconds, 0.0);
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(realDelta);
    t.unscaledTime += realDelta;
    t.deltaTime = static_cast<float>(std::min(realDelta, static_cast<double>(t.maximumDeltaTime))) * t.timeScale;
    t.time += t.deltaTime;

    ForEachSystem([](WorldSystem& s) { s.OnFrameStart(); });
    RunPendingStarts();

    const int maxSteps = std::max(1, static_cast<int>(std::ceil(t.maximumDeltaTime * std::max(t.timeScale, 1.0f) /
                                                                t.fixedDeltaTime)));
    int steps = 0;
    // The small tolerance keeps steps of 1/50 s from slipping a frame through rounding.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-7 && steps < maxSteps) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        CallFrameHook(kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
        ForEachSystem([&](WorldSystem& s) { s.OnPhysicsStep(t.fixedDeltaTime); });
        ++t.fixedStepCount;
        m_Routines.ResumeAfterFixedStep();
        t.inFixedStep = false;
        ++steps;
        RunPendingStarts();
    }
    // A frame too slow for the step cap drops the rest rather than owing it to the next frame.
    if (steps == maxSteps && t.fixedTime + t.fixedDeltaTime <= t.time) t.fixedTime = t.time;

    CallFrameHook(kUpdateHook, [](Component& c) { c.Update(); });
    m_Routines.ResumeFrame();
    m_Invoker.RunDue();
    ForEachSystem([](WorldSystem& s) { s.OnAfterUpdate(); });
    CallFrameHook(kLateUpdateHook, [](Component& c) { c.LateUpdate(); });

    ForEachSystem([](WorldSystem& s) { s.OnRender(); });
    m_Routines.ResumeEndOfFrame();

    ProcessDestroys();
    ProcessSceneRequests();
}

void World::Quit() {
    CallHook([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
