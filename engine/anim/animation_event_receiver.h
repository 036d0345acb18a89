#pragma once
// Implemented by components that want the animation events of their object's Animator, alongside Component:
//   class Footsteps : public engine::Component, public engine::AnimationEventReceiver { ... };

#include <string_view>

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view name) = 0;
};

}  // namespace engine
