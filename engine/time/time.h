#pragma once
// Game time, real time and the fixed physics step of the current world.

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;            // scaled seconds since the world began, at the start of this frame
    double unscaledTime = 0.0;    // real seconds since the world began, at the start of this frame
    double fixedTime = 0.0;       // scaled time of the latest fixed step
    float deltaTime = 0.0f;       // scaled length of this frame
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // longer frames count as this long, so a stall cannot spiral
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;       // physics simulations run so far
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

namespace Time {

// Inside FixedUpdate these read the fixed step: deltaTime is fixedDeltaTime and time is fixedTime.
float deltaTime();
float time();
double timeAsDouble();
float unscaledDeltaTime();
float unscaledTime();
float fixedTime();
float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float timeScale();
void SetTimeScale(float scale);
float maximumDeltaTime();
void SetMaximumDeltaTime(float seconds);
std::int64_t frameCount();
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool inFixedTimeStep();

}  // namespace Time

}  // namespace engine
