#pragma once
// The game's scenes by name: "Preload" (start-up) and "game".

namespace content {

void RegisterGameScenes();

void BuildPreloadScene();
void BuildGameScene();

}  // namespace content
