#include "content/game_scenes.h"

#include "content/edition_layouts.h"
#include "content/environment_scenes.h"
#include "content/game_managers.h"
#include "content/game_scenery.h"
#include "content/racer_prefabs.h"
#include "content/track_managers.h"
#include "engine/core/object.h"
#include "engine/render/light.h"
#include "engine/core/scene.h"
#include "flow/data_manager.h"
#include "flow/environment_light_manager.h"
#include "flow/force_preload.h"
#include "flow/frame_rate.h"
#include "flow/fsm_manager.h"
#include "flow/preload.h"
#include "screens/device_screen_handler.h"
#include "screens/incremental_tools_manager.h"

namespace content {

void RegisterGameScenes() {
    engine::SceneRegistry::Register("Preload", BuildPreloadScene);
    engine::SceneRegistry::Register("game", BuildGameScene);
    RegisterEnvironmentScenes();
}

void BuildPreloadScene() {
    engine::Object* preload = engine::Object::Create("Preload");
    preload->AddComponent<Preload>();
    preload->AddComponent<ForcePreload>();
    engine::Object::Create("FrameRate")->AddComponent<FrameRate>();
}

namespace {

// Sun from above and behind the start, tilted so the tube walls shade.
constexpr engine::Vector3 kSunAngles{50.0f, -30.0f, 0.0f};

// The main camera comes with the race camera's rig (BuildRaceFlow).
void BuildSun() {
    engine::Object* sun = engine::Object::Create("Directional Light");
    sun->transform().SetEulerAngles(kSunAngles);
    sun->AddComponent<engine::Light>();
    sun->AddComponent<EnvironmentLightManager>()->m_DefaultDirectionalLight = sun;
}

// The channel edition's own screens and the screen-shape helpers; the race flow's canvas holds the event system.
void BuildEditionLayer() {
    BuildExitDialog();
    BuildCrossPromo();
    engine::Object::Create("DeviceScreenHandler")->AddComponent<DeviceScreenHandler>();
    engine::Object::Create("Incremental_ToolsManager")->AddComponent<Incremental_ToolsManager>();
}

}  // namespace

void BuildGameScene() {
    engine::Object::Create("DataManager")->AddComponent<DataManager>();
    engine::Object::Create("FSMManager")->AddComponent<FSMManager>();
    BuildSun();
    BuildTrackManagers();
    BuildMusic();
    BuildPlayerControl();
    BuildRaceFlow();
    BuildEditionLayer();
}

}  // namespace content
