#pragma once
// The development build's debug row on the main menu: entries no player reaches in a release build.

class MainMenuView;

namespace content {

// Builds nothing in a release build.
void BuildDebugRow(MainMenuView& menu);

}  // namespace content
