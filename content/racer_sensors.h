#pragma once
// The racers' sensing parts: the flight-probe fan every racer carries hidden, and a bot's sensor set (a frontal
// fan of volumes around the tube ahead and four local volumes around its body). Both are contact-only shapes on
// layers of their own that never meet the tube meshes' triangles except where a probe must.

#include "content/collision_layers.h"
#include "engine/core/object.h"

class CharController;
class CharUltrasonicController;

namespace content {

inline constexpr int kFrontalSensorCount = 10;
inline constexpr float kFrontalSensorSpacing = 22.0f;  // degrees of roll between neighbouring frontal lanes

// The hidden probe fan that follows `body`, under `root`.
engine::Object* BuildFlightProbes(engine::Object& root, engine::Object& body);
// The sensor set of the bot racer `racer`, whose tree is under `root`.
CharUltrasonicController& BuildSensorSet(engine::Object& root, CharController& racer);
// The frontal sensor `index` sits at this roll around the tube: 110 down to 22 on the right, -22 down to -110
// on the left, so the brain's free lanes are the sensors' own places.
float FrontalSensorRoll(int index);

}  // namespace content
