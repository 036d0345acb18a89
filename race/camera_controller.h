#pragma once
// The race camera as the race flow drives it: where it looks (menu, start, race, knock-out), the start lights
// of the countdown, the water overlay of the finish pool and the finish particles. Following the racer comes
// with the race camera's own work; so far the camera stays where the scene put it.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "flow/base/singleton_mb.h"

class CameraController : public SingletonMB<CameraController> {
public:
    enum class Shot { Menu, Start, Race, GameOver };

    // Designer-set.
    engine::Ref<engine::Object> m_WaterOverlay;
    engine::Ref<engine::Object> m_RaceCompletedParticle;
    engine::Ref<engine::Object> m_StartLights;          // the lights' root
    std::vector<engine::Ref<engine::Object>> m_Lamps;  // lit one by one as the countdown runs

    void InitCamera();
    void StartCamera();
    // Seconds left of the countdown: 3, 2, 1 light one more lamp each; 0 lights them all and the race is on.
    void ShowSecLeft(int secondsLeft);
    void HideLights();
    // The water of the finish pool over the picture.
    void ShowWaterOverlay(bool shown);
    // Off and on again, so a burst that plays on activation starts over; a lost race leaves it off.
    void ReplayRaceCompletedParticle(bool shown);
    void GameOverCamera();
    void ResetRotation();
    void Reset();

    Shot CurrentShot() const { return m_Shot; }

private:
    void LightLamps(int count);

    Shot m_Shot = Shot::Menu;
};
