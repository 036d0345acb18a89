/*
 * Reads and sets the clock of the current world, looked up anew on each call. deltaTime,
 * timeAsDouble and, through it, time switch to the fixed-step values while inFixedStep is set; the
 * other getters return their field whatever the phase.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine::Time {

namespace {
TimeState& State() { return World::Current().time(); }
}  // namespace

float deltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
// Narrowing costs resolution as time grows: near 100000 seconds neighbouring floats lie about
// 0.008 apart, while timeAsDouble keeps the fine steps.
float time() { return static_cast<float>(timeAsDouble()); }
double timeAsDouble() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float unscaledDeltaTime() { return State().unscaledDeltaTime; }
float unscaledTime() { return static_cast<float>(State().unscaledTime); }
float fixedTime() { return static_cast<float>(State().fixedTime); }
float fixedDeltaTime() { return State().fixedDeltaTime; }
// A step of zero would never let simulated time advance.
void SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(seconds, 1e-4f); }
float timeScale() { return State().timeScale; }
void SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
float maximumDeltaTime() { return State().maximumDeltaTime; }
// Raised to at least the current fixed step: with a step of 0.02, asking for 0.01 stores 0.02.
void SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(seconds, State().fixedDeltaTime); }
std::int64_t frameCount() { return State().frameCount; }
int targetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
bool inFixedTimeStep() { return State().inFixedStep; }

}  // namespace engine::Time
