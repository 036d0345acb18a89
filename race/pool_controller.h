#pragma once
// The finish pool at the end of a normal race's slide. Racers that dive into it sink below its water surface and
// rise back to float; the player stands up at the pool's own height. A pool registers itself when it is made:
// the last one made is the pool of the race.

#include "engine/core/component.h"
#include "engine/core/ref.h"

class PoolController : public engine::Component {
public:
    engine::Ref<engine::Object> PoolWater;  // designer-set: the water surface

    // The pool of the loaded track; none on a bonus-mode track or once the reset destroyed it.
    static PoolController* Find() { return s_Registered.get(); }

protected:
    void Awake() override { s_Registered = this; }

private:
    static inline engine::Ref<PoolController> s_Registered;
};
