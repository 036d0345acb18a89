#include "content/game_scenes.h"

#include "content/track_managers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "flow/data_manager.h"
#include "flow/force_preload.h"
#include "flow/frame_rate.h"
#include "flow/fsm_manager.h"
#include "flow/preload.h"

namespace content {

void RegisterGameScenes() {
    engine::SceneRegistry::Register("Preload", BuildPreloadScene);
    engine::SceneRegistry::Register("game", BuildGameScene);
}

void BuildPreloadScene() {
    engine::Object* preload = engine::Object::Create("Preload");
    preload->AddComponent<Preload>();
    preload->AddComponent<ForcePreload>();
    engine::Object::Create("FrameRate")->AddComponent<FrameRate>();
}

void BuildGameScene() {
    engine::Object::Create("DataManager")->AddComponent<DataManager>();
    engine::Object::Create("FSMManager")->AddComponent<FSMManager>();
    BuildTrackManagers();
}

}  // namespace content
