/*
 * Sets the test switches from the channel name before launching, then starts analytics and loads
 * the game scene, but only while exactly one scene is open.
 */
#include "flow/preload.h"

#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "flow/game_test.h"

void Preload::Awake() {
    engine::DontDestroyOnLoad(&object());
    engine::Log::Info("[Preload:Awake] Kestrune starting");
    GameTest::ApplyChannelName(engine::Services::Channel().ChannelName());
    LaunchGame();
}

void Preload::LaunchGame() {
    engine::Services::Analytics().Initialize();
    if (engine::Scenes::sceneCount() == 1) {
        engine::Scenes::Load("game", engine::LoadSceneMode::Single);
    } else {
        engine::Log::Info("Don't load Game");
    }
}
