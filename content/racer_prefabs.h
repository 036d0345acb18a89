#pragma once
// The player's racer and the scene objects that drive it: the racer's object tree (follower object, control
// frame, body with its physics body, trigger sphere and box, the visual root with its placeholders) with its
// designer values, and the touch manager and player controller of the game scene.

#include "content/collision_layers.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"

class CharsIteractionManager;

namespace content {

engine::Object* BuildPlayerRacer();
engine::Prefab PlayerRacerPrefab();
// The touch manager and the player controller with the player's racer under it.
void BuildPlayerControl();
// The designer values of the racer contacts: bumps from behind, braking and side bumps.
void SetContactTuning(CharsIteractionManager& contacts);

}  // namespace content
