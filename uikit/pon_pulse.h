#pragma once
// Idle breathing of a UI element while the component is enabled: groups of squash-and-stretch beats, hops and
// wiggles, each followed by a pause, forever by default. Disabling it puts the element back where it started.

#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace Pelmak::UI {

class PonPulse : public engine::Component {
public:
    bool scaleEnabled = true;
    float targetScaleX = 1.1f, targetScaleY = 1.15f;  // scale at the top of a beat
    int scaleBeats = 2;                               // beats per group
    int totalScales = -1;                             // groups; -1 forever
    float xScaleDuration = 0.2f, yScaleDuration = 0.25f;  // seconds of half a beat
    float interscaleDelay = 1.0f;                     // seconds of pause after each group

    bool moveEnabled = true;
    float xOffset = 0.0f, yOffset = 5.0f;  // hop offset from the start position, local units
    int moveBeats = 2;
    int totalMoves = -1;
    float moveDuration = 0.25f;  // seconds of half a hop
    float intermoveDelay = 1.0f;

    bool rotateEnabled = false;
    float zRot = 0.0f;  // z angle at the top of a wiggle, degrees
    int rotBeats = 2;
    int totalRots = -1;
    float rotDuration = 0.25f;  // seconds of one wiggle
    float interrotDelay = 1.0f;

    float ScaleXTemp = 1.0f, ScaleYTemp = 1.0f, RotTemp = 0.0f;  // the animated values

    // Apply the animated values to the element.
    void OnScaleUpdate();
    void OnRotUpdate();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartPulse();
    void StartScaleBeats();
    void StartHops();
    void StartWiggles();
    void Clear();

    engine::Vector3 m_InitialScale{1.0f};
    engine::Vector3 m_InitialPosition{0.0f};
    engine::Vector3 m_InitialRotation{0.0f};
    engine::Sequence m_ScaleChain, m_MoveChain, m_RotChain;
    bool m_Initialised = false;
};

}  // namespace Pelmak::UI
