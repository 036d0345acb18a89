#include "content/game_managers.h"

#include <string>

#include "content/game_views.h"
#include "content/racer_prefabs.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "flow/coordinator/game_manager.h"
#include "flow/environment_manager.h"
#include "flow/localization.h"
#include "liveops/chest/chest_panel_view.h"
#include "liveops/daily_reward/daily_reward_popup_view.h"
#include "race/bot_manager.h"
#include "race/camera_controller.h"
#include "race/chars_iteraction_manager.h"
#include "race/fever_coins_manager.h"
#include "race/obstacle_tramp_manager.h"
#include "screens/achievements_manager.h"
#include "screens/buy_coins_manager.h"
#include "screens/leader_board_manager.h"
#include "screens/marketing_version_manager.h"
#include "screens/score_manager.h"
#include "screens/shop_manager.h"

namespace content {

namespace {

constexpr int kStartLamps = 3;
constexpr engine::Color kWaterOverlay{0.2f, 0.55f, 0.9f, 0.35f};
constexpr engine::Color kLampColor{0.95f, 0.2f, 0.15f, 1.0f};

template <typename TComponent>
TComponent& Manager(const std::string& name) {
    return *engine::Object::Create(name)->AddComponent<TComponent>();
}

// The free default skins and a few to earn: each earned one waits for its achievement goal.
void BuildShopAndAchievements() {
    auto& achievements = Manager<AchievementsManager>("AchievementsManager");
    achievements.achievements = {{AchievementTypes::Free, 0},
                                 {AchievementTypes::PlayXGames, 10},
                                 {AchievementTypes::DoXKills, 25},
                                 {AchievementTypes::FinishFirstXTimes, 5},
                                 {AchievementTypes::Play3Consecutive, 3}};
    auto& shop = Manager<ShopManager>("ShopManager");
    shop.shopItemsSettings = {{ShopItemSellType::Coins, 0, 0},        {ShopItemSellType::Coins, 0, 250},
                              {ShopItemSellType::Coins, 0, 500},      {ShopItemSellType::Achievement, 1, 0},
                              {ShopItemSellType::Achievement, 2, 0},  {ShopItemSellType::Achievement, 3, 0},
                              {ShopItemSellType::Achievement, 4, 0}};
}

// The camera's overlays sit on their own canvas above the views: the water of the finish pool and the start
// lights of the countdown.
void BuildCameraController() {
    auto& camera = Manager<CameraController>("CameraController");
    engine::Object& canvas = engine::DefaultControls::CreateCanvas("CameraOverlay").object();
    engine::Image& water = engine::DefaultControls::CreatePanel(canvas);
    water.SetColor(kWaterOverlay);
    water.raycastTarget = false;
    water.object().SetActive(false);
    camera.m_WaterOverlay = &water.object();
    engine::Object* particle = engine::Object::Create("RaceCompletedParticle", &camera.object());
    particle->SetActive(false);
    camera.m_RaceCompletedParticle = particle;
    engine::RectTransform& lights = engine::DefaultControls::CreateUIObject("StartLights", &canvas);
    lights.SetAnchors(engine::Vector2(0.5f, 1.0f), engine::Vector2(0.5f, 1.0f));
    lights.SetAnchoredPosition(engine::Vector2(0.0f, -420.0f));
    for (int lamp = 0; lamp < kStartLamps; ++lamp) {
        engine::Image& image = engine::DefaultControls::CreateImage(lights.object());
        image.SetColor(kLampColor);
        image.raycastTarget = false;
        image.rectTransform().SetAnchoredPosition(engine::Vector2(static_cast<float>(lamp - 1) * 140.0f, 0.0f));
        camera.m_Lamps.push_back(&image.object());
    }
    lights.object().SetActive(false);
    camera.m_StartLights = &lights.object();
}

void BuildLocalization() {
    auto& localization = Manager<PelmakPackages::Tool::Localization>("Localization");
    localization.actualPool = PelmakPackages::Tool::LocalizationPool::LoadPackaged();
}

void BuildRaceHelpers() {
    Manager<BotManager>("BotManager");
    SetContactTuning(Manager<CharsIteractionManager>("CharsIteractionManager"));
    Manager<ObstacleTrampManager>("ObstacleTrampManager");
    Manager<FeverCoinsManager>("FeverCoinsManager");
    Manager<EnvironmentManager>("EnvironmentManager");
    BuildCameraController();
}

void BuildScreenManagers() {
    Manager<ScoreManager>("ScoreManager");
    Manager<LeaderBoardManager>("LeaderBoardManager");
    BuildShopAndAchievements();
    Manager<BuyCoinsManager>("BuyCoinsManager");
    Manager<MarketingVersionManager>("MarketingVersionManager");
    Manager<Pelmak::Chest::ChestPanelView>("ChestPanelView");
    Manager<Pelmak::DailyReward::DailyRewardPopupView>("DailyRewardPopupView");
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
