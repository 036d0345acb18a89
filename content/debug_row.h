#pragma once
// The development build's debug row on the main menu: entries no player reaches in a release build.

class MainMenuView;

namespace content {

// Builds nothing unless the game runs as a development build (kestrune-dev).
void BuildDebugRow(MainMenuView& menu);

}  // namespace content
