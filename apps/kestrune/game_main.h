#pragma once
// The start every game executable shares: the command line, the data folder and its lock, the saved progress,
// the services, then the frames in a window or headless. An executable adds its own scenes and objects.

#include <functional>

#include "apps/kestrune/app_options.h"

struct GameStart {
    AppFlavour flavour = AppFlavour::Game;
    // Before the first scene loads, beside the game's own.
    std::function<void()> registerScenes;
    // Once the first scene is built, before the first frame.
    std::function<void(const AppOptions&)> afterFirstScene;
};

// The process's exit status.
int RunGame(int argc, char** argv, const GameStart& start = {});
