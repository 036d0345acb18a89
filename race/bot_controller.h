#pragma once
// The controller of one bot, the bots' counterpart of the player controller. So far it carries what the racer
// contacts read of it: the bot's index in the bot manager's list.

#include "engine/core/component.h"
#include "engine/core/ref.h"

class CharController;

class BotController : public engine::Component {
public:
    engine::Ref<CharController> charController;
    int botIndex = 0;  // in the bot manager's list; a contact between two bots is resolved from one side by it
};
