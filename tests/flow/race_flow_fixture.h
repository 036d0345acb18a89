#pragma once
// The real game scene on a fresh installation, with recording platform services, real ads (no test switches)
// and helpers that press controls through the pointer, as a player would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_scenes.h"
#include "edition/game_tj.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/platform/environment.h"
#include "engine/platform/services.h"
#include "engine/testing/recording_analytics_service.h"
#include "engine/testing/recording_channel_service.h"
#include "engine/testing/recording_game_service.h"
#include "engine/testing/recording_haptics_service.h"
#include "engine/testing/test_world.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "flow/game_test.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "race/camera_controller.h"
#include "race/char_controller.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/touch_manager.h"
#include "screens/failure_view.h"
#include "screens/game_view.h"
#include "screens/loading_view.h"
#include "screens/main_menu_view.h"
#include "screens/news_ticker.h"
#include "screens/success_view.h"

class RaceFlowFixture : public ::testing::Test {
protected:
    // What the countdown's counter reads when the racers start.
    static constexpr const char* kStartLabel = "开始";

    explicit RaceFlowFixture(engine::testing::TestWorldOptions options = {}) : world(options) {
        engine::Services::UseChannel(channel);
        engine::Services::UseAnalytics(analytics);
        engine::Services::UseGame(game);
        engine::Services::UseHaptics(haptics);
        GameTest::isEnabled = false;
        GameTest::isTestAd = false;
        GameTJ::ResetForTests();
        DataManager::ResetState();
        GameManager::TapticEnabled = true;
        GameManager::GameStarted = false;
        // The game's fixed texts are Chinese; so is the player of these tests.
        engine::Environment::Use([](const std::string& name) -> std::optional<std::string> {
            if (name == "LANG") return "zh_CN.UTF-8";
            return std::nullopt;
        });
        content::RegisterGameScenes();
        world.LoadScene("game");
    }
    ~RaceFlowFixture() override {
        engine::Services::Reset();
        engine::Environment::Use(nullptr);
        GameTest::isEnabled = true;
        GameTest::isTestAd = true;
    }

    GameManager& coordinator() { return *GameManager::Instance(); }
    MainMenuView& menu() { return *MainMenuView::Instance(); }
    GameView& gameView() { return *GameView::Instance(); }
    PlayerController& player() { return *PlayerController::Instance(); }
    PathFollower& playerFollower() { return *player().characterController->pathFollower; }
    TouchManager& touch() { return *TouchManager::Instance(); }

    // The race camera's rig stands on the player's spline follower, or where it was at the last physics step (the
    // follower moves every frame, the camera every physics step).
    bool CameraOnPlayerFollower() {
        const engine::Vector3 rig = CameraController::Instance()->transform().position();
        return glm::distance(rig, player().characterController->SplineFollowerGO->transform().position()) < 1.0f;
    }

    // Shown and done fading in.
    template <typename TView>
    static bool Shown() {
        TView* view = TView::Instance();
        return view && view->IsVisible() && !view->InTransition();
    }

    // The first frame starts the menu routine; the menu opens once the race's environment is ready.
    void OpenMenu() { ASSERT_TRUE(world.StepUntil([] { return Shown<MainMenuView>(); }, 120)); }

    // The configuration chain, which runs in real time, has ended: its model loaded, or a step of it failed.
    bool ConfigurationChainEnded() const {
        for (const std::string& call : analytics->calls) {
            if (call == "CustomEvent(config_model_init)" || call == "CustomEvent(config_error)" ||
                call == "CustomEvent(config_model_error)")
                return true;
        }
        return false;
    }
    // The menu as the chain's closing scene reset rebuilt it, with the switches the chain set (bonus modes,
    // tickets) in place for the test to change. The chain starts afresh on the first frame, also after an earlier
    // test of the process ran one.
    void OpenMenuAfterTheConfigurationChain() {
        Pelmak::Config::ConfigManager::ResetForTests();
        Pelmak::Config::ConfigModelManager::ResetForTests();
        OpenMenu();
        ASSERT_TRUE(world.StepUntilReal([this] { return ConfigurationChainEnded(); }, 15.0));
        ASSERT_TRUE(world.StepUntil([this] { return !coordinator().IsMenuRoutineRunning(); }, 600));
        OpenMenu();
    }

    // A press and a release on a screen point, in one frame.
    void TapAt(engine::Vector2 point) {
        engine::Input::QueuePointerDown(point);
        engine::Input::QueuePointerUp(point);
        world.Step();
    }
    void Tap(engine::Object& control) {
        const auto corners = engine::RectTransform::On(control).GetWorldCorners();
        TapAt({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    }
    void TapStart() { TapAt(Kestrune::UI::View::NewsTicker::Instance()->ScreenCentre()); }
    template <typename TView>
    void TapButtonOf() {
        Tap(TView::Instance()->object().template GetComponentInChildren<engine::Button>()->object());
    }

    // Channel calls recorded so far whose text begins with `prefix`, as "OpenAd(level_win".
    int ChannelCalls(const std::string& prefix) const {
        int count = 0;
        for (const std::string& call : channel->calls) count += call.starts_with(prefix) ? 1 : 0;
        return count;
    }

    std::string CounterText() { return gameView().m_CounterText->text(); }

    // Tapped start and stepped through the countdown: the racers are off.
    void StartRace() {
        TapStart();
        ASSERT_TRUE(world.StepUntil([this] { return CounterText() == kStartLabel; }, 600));
    }

    engine::testing::TestWorld world;
    std::shared_ptr<engine::testing::RecordingChannelService> channel =
        std::make_shared<engine::testing::RecordingChannelService>();
    std::shared_ptr<engine::testing::RecordingAnalyticsService> analytics =
        std::make_shared<engine::testing::RecordingAnalyticsService>();
    std::shared_ptr<engine::testing::RecordingGameService> game =
        std::make_shared<engine::testing::RecordingGameService>();
    std::shared_ptr<engine::testing::RecordingHapticsService> haptics =
        std::make_shared<engine::testing::RecordingHapticsService>();
};
