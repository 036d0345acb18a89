#include "content/game_managers.h"

#include <string>

#include "content/bot_prefab.h"
#include "content/furniture_managers.h"
#include "content/environment_scenes.h"
#include "content/game_scenery.h"
#include "content/game_views.h"
#include "content/racer_prefabs.h"
#include "content/shop_catalog.h"
#include "engine/anim/particle_system.h"
#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "flow/coordinator/game_manager.h"
#include "flow/localization.h"
#include "flow/racing_lights_controller.h"
#include "race/bot_manager.h"
#include "race/camera_controller.h"
#include "race/char_controller.h"
#include "race/chars_iteraction_manager.h"
#include "race/fever_coins_manager.h"
#include "race/obstacle_tramp_manager.h"
#include "race/player_controller.h"
#include "screens/buy_coins_manager.h"
#include "screens/leader_board_manager.h"
#include "screens/marketing_version_manager.h"
#include "screens/score_manager.h"

namespace content {

namespace {

constexpr engine::Color kWaterOverlay{0.2f, 0.55f, 0.9f, 0.35f};

// Race camera. The rates are per second; the camera node sits above and behind the tube's centre line, high
// enough to look over the wall at the racer on the bottom (the tube's radius is 4).
constexpr float kCameraSmoothFollowRot = 4.0f;
constexpr float kCamXFollowReaction = 3.0f;
constexpr float kCamSmoothDeltaRotSpeed = 3.0f;
constexpr float kCamDriftK = 5.0f;  // the turn lead looks 1 / (5 x step) steps of turning ahead: 0.2 s
constexpr float kFeverCamDistance = 2.0f;
constexpr engine::Vector3 kCamLocalPosition{0.0f, 6.3f, -11.0f};
constexpr float kCameraFieldOfView = 60.0f;
// Speed lines: streaks born in a box ahead of the camera that fly back past it.
constexpr engine::Vector3 kSpeedLinesAhead{0.0f, 0.0f, 12.0f};
constexpr engine::Vector3 kSpeedLinesBox{9.0f, 14.0f, 2.0f};
constexpr float kSpeedLinesSpeed = 40.0f;
constexpr float kSpeedLinesLifetime = 0.35f;
constexpr float kSpeedLinesSize = 0.08f;
constexpr engine::Color kSpeedLinesColor{1.0f, 1.0f, 1.0f, 0.6f};

template <typename TComponent>
TComponent& Manager(const std::string& name) {
    return *engine::Object::Create(name)->AddComponent<TComponent>();
}

// The race camera: the rig carries the controller, the main camera hangs below it at the follow offset with the
// speed lines in front of it. The rig follows the player's racer, which the scene has built before it.
void BuildCameraRig(CameraController& camera) {
    camera.CameraSmoothFollowRot = kCameraSmoothFollowRot;
    camera.camXFollowReaction = kCamXFollowReaction;
    camera.camSmoothDeltaRotSpeed = kCamSmoothDeltaRotSpeed;
    camera.SetCamDriftK(kCamDriftK);
    camera.FeverCamDistance = kFeverCamDistance;
    if (PlayerController* player = engine::FindObjectOfType<PlayerController>()) {
        camera.characterController = player->characterController;
        camera.PlayerSplineFollowerGO = player->characterController->SplineFollowerGO;
    }

    engine::Object* view = engine::Object::Create("Main Camera", &camera.object());
    view->SetTag(std::string(engine::Camera::kMainCameraTag));
    view->transform().SetLocalPosition(kCamLocalPosition);
    view->transform().SetLocalEulerAngles(CameraController::kRaceCamAngles);
    view->AddComponent<engine::Camera>()->fieldOfView = kCameraFieldOfView;
    camera.cam = view;

    engine::Object* lines = engine::Object::Create("SpeedParticles", view);
    lines->transform().SetLocalPosition(kSpeedLinesAhead);
    lines->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // they fly back past the camera
    auto* particles = lines->AddComponent<engine::ParticleSystem>();
    particles->shape.type = engine::ParticleShapeType::Box;
    particles->shape.boxSize = kSpeedLinesBox;
    particles->startSpeed = kSpeedLinesSpeed;
    particles->startLifetime = kSpeedLinesLifetime;
    particles->startSize = kSpeedLinesSize;
    particles->startColor = kSpeedLinesColor;
    particles->rateOverTime = 0.0f;
    lines->AddComponent<engine::ParticleRenderer>()->blendMode = engine::ParticleBlendMode::Additive;
    camera.SpeedParticleSystem = particles;
}

// The camera's overlay sits on its own canvas above the views: the water of the finish pool. The start lights
// stand by the slide.
void BuildCameraController() {
    auto& camera = Manager<CameraController>("CameraController");
    BuildCameraRig(camera);
    engine::Object& canvas = engine::DefaultControls::CreateCanvas("CameraOverlay").object();
    engine::Image& water = engine::DefaultControls::CreatePanel(canvas);
    water.SetColor(kWaterOverlay);
    water.raycastTarget = false;
    water.object().SetActive(false);
    camera.m_WaterOverlay = &water.object();
    engine::Object* particle = engine::Object::Create("RaceCompletedParticle", &camera.object());
    particle->SetActive(false);
    camera.m_RaceCompletedParticle = particle;
    camera.m_RacingLights = &BuildStartLights();
}

void BuildLocalization() {
    auto& localization = Manager<PelmakPackages::Tool::Localization>("Localization");
    localization.actualPool = PelmakPackages::Tool::LocalizationPool::LoadPackaged();
}

void BuildRaceHelpers() {
    SetBotTuning(Manager<BotManager>("BotManager"));
    SetContactTuning(Manager<CharsIteractionManager>("CharsIteractionManager"));
    SetUpObstaclePlacer(Manager<ObstacleTrampManager>("ObstacleTrampManager"));
    SetUpFeverCoins(Manager<FeverCoinsManager>("FeverCoinsManager"));
    BuildEnvironmentManager();
    BuildCameraController();
}

// The coins of each bonus; the place bonus has exactly three entries and the fever count is above 0.
void BuildScoreManager() {
    auto& score = Manager<ScoreManager>("ScoreManager");
    score.m_MaxComboForFever = 5.0f;
    score.m_KillCoin = 5;
    score.m_AirTimeCoin = 10;
    score.m_FlipsCoin = 10;
    score.m_First3Coins = {50, 30, 10};
    score.poolCollectableCoins = 20;
}

void BuildScreenManagers() {
    BuildScoreManager();
    Manager<LeaderBoardManager>("LeaderBoardManager");
    BuildShopAndAchievements();
    Manager<BuyCoinsManager>("BuyCoinsManager");
    Manager<MarketingVersionManager>("MarketingVersionManager");
}

}  // namespace

void BuildRaceFlow() {
    BuildLocalization();
    BuildGameViews();
    BuildRaceHelpers();
    BuildScreenManagers();
    Manager<GameManager>("GameManager");
}

}  // namespace content
