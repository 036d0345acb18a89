#pragma once
// One life of an endless run on the hearts row.

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class HeartView : public engine::Component {
public:
    static constexpr const char* kBreakClip = "HeartBreak";
    static constexpr const char* kResetClip = "HeartBreakReset";

    engine::Ref<engine::Animation> heartAnimation;

    bool IsActive() const { return m_IsActive; }  // the heart is whole
    void Reset();
    void Break();

private:
    void PlayClip(const char* clip);

    bool m_IsActive = true;
};
