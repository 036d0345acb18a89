#pragma once
// The mid-air collectable (and the key collectable): a model floating beside the slide with a sun disc behind
// it that always faces the camera; collecting it plays its effect where the racer caught it.

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/component.h"

class MidAirCollectableController : public engine::Component {
public:
    engine::Ref<engine::Object> visualContainer;  // the visible model
    engine::Ref<engine::Object> BackgroundSun;    // turned towards the camera every frame
    engine::Ref<engine::Object> CollectEffects;   // inactive until collected

    // Seconds between the catch and the collectable's removal, so its effect can play out.
    static constexpr float kRemoveDelay = 3.0f;

    // Once: a second touch, in the seconds its effect still plays, takes nothing.
    void Collect(engine::Transform& racerBody);
    bool IsCollected() const { return m_Collected; }

protected:
    void Start() override;

private:
    engine::Routine FaceCameraRoutine();
    void FaceCamera();

    bool m_Collected = false;
};
