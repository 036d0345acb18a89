#pragma once
// The main menu: the balance and its coins entry, the settings panel with the channel's pages, the title, the race
// number and nickname, the shop and map entries, and the news ticker that starts the race. The live-ops entries
// take the right-hand column above the map.

#include "engine/core/object.h"

namespace content {

// Returns the menu's root, under which the live-ops entries go.
engine::Object& BuildMainMenu(engine::Object& canvas);

}  // namespace content
