#pragma once
// The world labels of the racers: a bot's place label with its two name labels and flag, and the board by the
// start with the player's nickname. Names are drawn as plain text: markup a player types is shown as typed.

#include "engine/core/object.h"

class CharController;

namespace content {

// Under the bot's racer root; the bot's controller fills the names and the flag.
void AddPlaceLabel(engine::Object& racerRoot, CharController& racer);
// Under an environment's start root, beside the first piece.
void BuildNicknameBoard(engine::Object& parent);

}  // namespace content
