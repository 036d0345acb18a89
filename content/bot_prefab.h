#pragma once
// The bot racer: the racer's own tree with a driver, a brain and the sensor set; and the bot manager's designer
// values, flags included.

#include "engine/core/object.h"
#include "engine/core/prefab.h"

class BotManager;

namespace content {

engine::Object* BuildBotRacer();
engine::Prefab BotRacerPrefab();
void SetBotTuning(BotManager& manager);

}  // namespace content
