#pragma once
// The two ways the game runs its frames: in a window at the display's pace (at a fixed step when it takes a
// screenshot), or headless at a fixed step.

#include "apps/kestrune/app_options.h"
#include "engine/core/world.h"

// Exit status: 0 after --frames frames or a quit request.
int RunHeadless(engine::World& world, const AppOptions& options);
// Exit status: 1 when no window can be opened.
int RunWindowed(engine::World& world, const AppOptions& options);
