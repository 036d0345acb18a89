#pragma once
// The two start lights by the start of the slide: the race camera lights one each second of the countdown's end
// and hides them once the race runs.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

class RacingLightsController : public engine::Component {
public:
    engine::Ref<engine::Renderer> FirstCircleRenderer;
    engine::Ref<engine::Renderer> SecondCircleRenderer;
    engine::MaterialPtr FirstCircleActiveMat;
    engine::MaterialPtr SecondCircleActiveMat;

    void ShowSecLeft(int secLeft);
    void Hide();
    // Every race's countdown starts from both lights shown and unlit.
    void OnGameStarted();
    void OnAnimationEnded();

protected:
    void Awake() override;

private:
    engine::MaterialPtr m_FirstCircleUnlitMat;
    engine::MaterialPtr m_SecondCircleUnlitMat;
};
