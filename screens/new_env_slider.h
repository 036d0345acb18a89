#pragma once
// A stepped fill bar between the current and the next environment's pictures.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class NewEnvSlider final : public engine::Component {
public:
    // Designer-set.
    engine::Ref<engine::Image> m_Filling;
    std::vector<float> m_Steps;  // the fill stops, ascending
    engine::Ref<engine::Image> m_CurrentEnv;
    engine::Ref<engine::Image> m_NextEnv;
    engine::Ref<engine::Object> m_ReachedParticle;

    void SetFilling(float percent);
    void SetFillingAnimated(float percent, float duration);
};
