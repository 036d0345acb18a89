#pragma once
// An engine module that takes part in the frame loop (input, physics, tweens, rendering). Each hook runs once for
// every system, in the order the world first made them.

namespace engine {

class Object;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnFrameStart() {}               // input
    virtual void OnPhysicsStep(float /*dt*/) {}  // inside each fixed step, after FixedUpdate
    virtual void OnAfterUpdate() {}              // after Update, routines and delayed calls: tweens
    virtual void OnRender() {}                   // after LateUpdate
    virtual void OnObjectDestroyed(Object& /*object*/) {}
};

}  // namespace engine
