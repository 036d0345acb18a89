#pragma once
// The glider model on a racer's back: folded while the racer slides, opened in flight by the racer's glider.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class GliderController : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> GliderEffects;

    void Init();
    void OpenGlider(bool enableEffects);
    void CloseGlider();

private:
    void Play(std::string_view state);
};
