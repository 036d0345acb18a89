#pragma once
// One environment that dresses the slide: the scene placed at its first piece and the one at its finish piece,
// its name key, its icons and its sky.

#include <string>

#include "engine/render/material.h"
#include "engine/ui/sprite.h"

struct EnvironmentSettings {
    std::string StartSceneName;
    std::string EndSceneName;
    std::string environmentName;  // translation key
    engine::SpritePtr environmentIcon;
    engine::SpritePtr NewEnvironmentIcon;
    engine::MaterialPtr skybox;  // empty: the current sky stays
};
