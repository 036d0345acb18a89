/*
 * Assembles the object graph that the score tests drive and keeps plain pointers to the parts they
 * read. The constructor makes the coordinator and the player, then the three views, and the score
 * manager after them, all inside one build scope. RideRace plays a race through the manager's own
 * calls, and the fake coordinator records what the result screen asks for on the way out.
 * ViewObject and Child are free functions so that tests can add widgets of their own in the same
 * way.
 */
#pragma once
// A race's score keeper among the widgets it writes: the player, a heads-up display with sliders, kill counter
// and hearts, a toast layer with a toast template, and a race-won view with its collect buttons, coin burst,
// coin text and continue button. No ranking rows: the coins fly from the off-leaderboard source. Recording
// channel services, real ads, a balance of 100.

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "race/player_controller.h"
#include "screens/coin_finish_reward_container.h"
#include "screens/collect_buttons.h"
#include "screens/game_view.h"
#include "screens/heart_container_view.h"
#include "screens/notification_view.h"
#include "screens/score_coordinator.h"
#include "screens/score_manager.h"
#include "screens/success_view.h"
#include "tests/edition/edition_fixture.h"
#include "uikit/pon_currency_explosion.h"

namespace score_testing {

// Also the time a test has to step past before a toast is gone.
inline constexpr float kToastSeconds = 1.0f;
inline constexpr int kStartBalance = 100;

// The coordinator's bonus-mode switch and game variant.
class FakeScoreCoordinator final : public engine::Component, public ScoreCoordinator {
public:
    bool IsBonusModeEnabled() const override { return bonusModes; }
    int CurrentGameABMode() const override { return variant; }
    void ShowMapOnNextMenu() override { showMap = true; }
    void LeaveResultScreen() override { ++leaves; }

    // The first two fields are inputs a test sets, such as variant 5 for the kill combo. The last
    // two record the calls the coordinator received.
    bool bonusModes = false;
    int variant = 0;
    bool showMap = false;
    int leaves = 0;
};

// Builds a fresh toast on each call, which is why the notification view's prefab gets the function
// and not an object.
inline engine::Object* Toast() {
    engine::Object* toast = engine::Object::Create("Toast");
    // Called for its effect: the toast needs a rect transform, whose anchor carries its height on
    // the screen.
    engine::RectTransform::On(*toast);
    auto controller = std::make_shared<engine::AnimatorController>();
    // The clip is one second long, so the Hide event falls on its end. That event is what removes
    // the toast.
    controller->states.push_back(
        {.name = "Toast", .length = kToastSeconds, .events = {{.name = "Hide", .time = 1.0f}}});
    toast->AddComponent<engine::Animator>(std::move(controller));
    engine::Object::Create("Icon", toast)->AddComponent<engine::Image>();
    engine::Object::Create("Label", toast)->AddComponent<engine::Text>();
    // A list of one null sprite makes icon 0 valid and any other id not, without loading an image.
    toast->AddComponent<Notification>()->m_Icons = {nullptr};
    return toast;
}

// Makes a root object for a view. The canvas group goes on first, so it is already there when the
// view is added.
template <typename T>
T& ViewObject(const std::string& name) {
    engine::Object* object = engine::Object::Create(name);
    object->AddComponent<engine::CanvasGroup>();
    return *object->AddComponent<T>();
}

// Returns the component, not the object; the object is reached through its object() call.
template <typename T>
T& Child(engine::Object& parent, const std::string& name) {
    return *engine::Object::Create(name, &parent)->AddComponent<T>();
}

class ScoreFixture : public EditionFixture {
public:
    ScoreFixture() {
        engine::World::BuildScope build(world.world());
        coordinator = engine::Object::Create("GameManager")->AddComponent<FakeScoreCoordinator>();
        player = engine::Object::Create("Player")->AddComponent<PlayerController>();
        BuildHud();
        BuildToasts();
        BuildSuccessView();
        // The manager is handed none of the widgets, so it is created once they exist.
        score = engine::Object::Create("ScoreManager")->AddComponent<ScoreManager>();
        // Payments are checked as differences from this balance.
        DataManager::SetGems(kStartBalance);
    }

    // Kills of `killCoin`, coins and a place, then the race's end as the race director reports it.
    void RideRace(int collected, int kills, int place) {
        // Opens a new race, which also lets a collect pay again after an earlier ride was paid.
        score->InitScore();
        for (int i = 0; i < collected; ++i) score->CollectCoin();
        for (int i = 0; i < kills; ++i) score->PlayerKilledSomeone();
        // Zero-based: 0 is first and -1 means never placed. It is set before the race is reported
        // finished, so that the place bonus can count.
        player->currentRacePos = place;
        score->RaceFinished();
    }

    // This is what the player sees, and it trails the stored balance while the coins are in
    // flight.
    std::string CoinsText() const { return success->m_CoinsAmountText->text(); }

    FakeScoreCoordinator* coordinator = nullptr;
    PlayerController* player = nullptr;
    ScoreManager* score = nullptr;
    GameView* hud = nullptr;
    NotificationView* toasts = nullptr;
    SuccessView* success = nullptr;
    HeartContainerView* hearts = nullptr;

private:
    void BuildHud() {
        hud = &ViewObject<GameView>("GameView");
        engine::Object& root = hud->object();
        hud->m_KilledAmount = &Child<engine::Text>(root, "Kills");
        hud->m_PlayerSlider = &Child<engine::Slider>(root, "PlayerSlider");
        hud->m_LeaderSlider = &Child<engine::Slider>(root, "LeaderSlider");
        hud->m_KillComboSliderContainer = engine::Object::Create("Combo", &root);
        // The bar hangs under the container, so switching the container hides both.
        hud->m_KillComboSlider = &Child<engine::Slider>(*hud->m_KillComboSliderContainer, "ComboBar");
        hud->m_FeverBtn = engine::Object::Create("Fever", &root);
        hearts = &Child<HeartContainerView>(root, "Hearts");
        // Creation order is index order, and hearts are lost from the highest index down.
        for (int i = 0; i < 3; ++i) hearts->heartViews.emplace_back(&Child<HeartView>(hearts->object(), "Heart"));
        hud->m_HeartContainerView = hearts;
    }

    void BuildToasts() {
        toasts = &ViewObject<NotificationView>("NotificationView");
        toasts->m_NotificationPrefab = engine::Prefab("Toast", Toast);
    }

    void BuildSuccessView() {
        success = &ViewObject<SuccessView>("SuccessView");
        engine::Object& root = success->object();
        auto& buttons = Child<CollectButtons>(root, "CollectButtons");
        buttons.m_CollectBtn = engine::Object::Create("Collect", &buttons.object());
        buttons.m_CollectAndRVBtn = engine::Object::Create("CollectAndRV", &buttons.object());
        success->m_CoinsAmountText = &Child<engine::Text>(root, "Coins");
        // The view holds the button's object, so a test has to fetch the Button component to ask
        // whether it can be pressed.
        success->m_RestartButton = &Child<engine::Button>(root, "Continue").object();
        engine::Object* offLeaderboard = engine::Object::Create("OffLeaderboard", &root);
        success->OffLeaderboardCoinSource = &engine::RectTransform::On(*offLeaderboard);
        engine::Object* burst = engine::Object::Create("CoinBurst", &root);
        // The explosion is added before the container on the same object, so it is present when
        // the container arrives.
        burst->AddComponent<Pelmak::UI::PonCurrencyExplosion>()->target = &success->m_CoinsAmountText->rectTransform();
        burst->AddComponent<CoinFinishRewardContainer>();
    }
};

}  // namespace score_testing
