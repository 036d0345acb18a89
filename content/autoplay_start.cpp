#include "content/autoplay_start.h"

#include <memory>

#include "content/autoplay.h"
#include "content/environment_map_layout.h"
#include "content/game_views.h"
#include "content/target_glide_steering.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "flow/coordinator/game_manager.h"
#include "race/char_controller.h"
#include "race/player_controller.h"
#include "screens/bonus_mode_success_view.h"
#include "screens/chest_manager.h"
#include "screens/failure_view.h"
#include "screens/main_menu_view.h"
#include "screens/map_view.h"
#include "screens/news_ticker.h"
#include "screens/success_view.h"
#include "uikit/pon_currency_explosion.h"

namespace content {

namespace {

void Tap(engine::Vector2 point) {
    engine::Input::QueuePointerDown(point);
    engine::Input::QueuePointerUp(point);
}

engine::Vector2 ScreenCentreOf(engine::Object& object) {
    const auto corners = engine::RectTransform::On(object).GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

bool Settled(const engine::Object* control) {
    if (!control || !control->activeInHierarchy()) return false;
    const auto* selectable = control->GetComponent<engine::Selectable>();
    return !selectable || selectable->interactable();
}

// A view's control found by its name, when the view is shown and the control usable: tapped.
bool TapNamedControl(const engine::Object& view, const char* name) {
    const engine::Transform* control = view.transform().Find(name);
    if (!control || !Settled(&control->object())) return false;
    Tap(ScreenCentreOf(control->object()));
    return true;
}

// The environment-unlocked popup while it shows: the panel its name label sits on.
engine::Object* UnlockedPopupOf(const SuccessView& view) {
    const engine::Text* name = view.m_NewEnvUnlockedPopupName.get();
    engine::Transform* panel = name ? name->object().transform().parent() : nullptr;
    return panel && panel->object().activeInHierarchy() ? &panel->object() : nullptr;
}

// The won race's way on: the plain collect once; when only the video's collect is offered, that one first, whose
// press puts the plain collect in its place (the video's answer, which comes in real time, then pays nothing). Once
// the coins have landed, the continue.
bool TapResultControl(bool& collected) {
    const SuccessView* view = SuccessView::Instance();
    if (!view || !view->IsVisible()) {
        collected = false;
        return false;
    }
    if (view->InTransition()) return false;
    const CollectButtons* buttons = view->m_CollectButtons.get();
    if (buttons && !collected) {
        if (Settled(buttons->m_CollectBtn.get())) {
            Tap(ScreenCentreOf(*buttons->m_CollectBtn));
            collected = true;
            return true;
        }
        if (Settled(buttons->m_CollectAndRVBtn.get())) {
            Tap(ScreenCentreOf(*buttons->m_CollectAndRVBtn));
            return true;
        }
    }
    const CoinFinishRewardContainer* reward = view->m_CoinFinishRewardContainer.get();
    const Pelmak::UI::PonCurrencyExplosion* burst = reward ? reward->ponCurrencyExplosion.get() : nullptr;
    // A burst that has landed keeps its count of particles; it is over once it stops emitting.
    const bool coinsLanded = !burst || !burst->emit();
    // A race that completed an environment ends on the chest, which covers the view until it is claimed.
    const PelmakChest::ChestManager* chest = PelmakChest::ChestManager::Instance.get();
    if (chest && chest->BgCanvas && chest->BgCanvas->activeInHierarchy()) {
        if (!Settled(chest->ClaimButton.get())) return false;
        Tap(ScreenCentreOf(*chest->ClaimButton));
        return true;
    }
    // A race that completed an environment then announces the next one, whose popup leaves for the map. The bar
    // opens it before the coins land, whose landing brings the chest; it is taken once they have landed.
    if (engine::Object* popup = UnlockedPopupOf(*view)) {
        auto* great = popup->GetComponentInChildren<engine::Button>();
        if (!coinsLanded || !great || !Settled(&great->object())) return false;
        Tap(ScreenCentreOf(great->object()));
        return true;
    }
    if (coinsLanded && Settled(view->m_RestartButton.get())) {
        Tap(ScreenCentreOf(*view->m_RestartButton));
        return true;
    }
    // With bonus modes on, the offer of a bonus mode stands in the continue's place and carries its own.
    const engine::Object* offer = view->BonusModeContainer.get();
    return coinsLanded && offer && offer->activeInHierarchy() && TapNamedControl(*offer, "BonusModeContinue");
}

// The bonus result view's way on: its spin, collect or continue, whichever is offered.
bool TapBonusResultControl() {
    const auto* view = Kestrune::UI::View::BonusModeSuccessView::Instance();
    if (!view || !view->IsVisible() || view->InTransition()) return false;
    for (const engine::Button* button : {view->continueButton.get(), view->collectButton.get(), view->spinButton.get()}) {
        if (button && Settled(&button->object())) {
            Tap(ScreenCentreOf(button->object()));
            return true;
        }
    }
    return false;
}

constexpr int kEndlessSwingingFrames = 1200;  // 20 s of the usual swings before an endless run rolls off

std::shared_ptr<engine::ScriptedInput> StartFinger(GameMode mode) {
    return mode == GameMode::Endless ? StartAutoplayRollingOff(kEndlessSwingingFrames) : StartAutoplay();
}

// In target mode the riding finger lets go once the racer leaves the slide, and the glide is steered at the target.
bool FliesAtTheTarget(GameMode mode) {
    const PlayerController* player = PlayerController::Instance();
    return mode == GameMode::TargetMode && player && player->characterController &&
           player->characterController->characterStatus != CharacterStatus::OnTube;
}

template <typename TView>
bool TapControlOf(const char* name) {
    const TView* view = TView::Instance();
    if (!view || !view->IsVisible() || view->InTransition()) return false;
    return TapNamedControl(view->object(), name);
}

// Taps after the frame's updates, so the tap lands at the start of the next frame.
class AutoplayRaces final : public engine::WorldSystem {
public:
    std::string bonusAction;  // empty: normal races from the menu's start
    bool plays = true;        // the finger rides the races and takes the result views' ways on

    void OnAfterUpdate() override {
        const GameManager* coordinator = GameManager::Instance();
        const GameMode mode = coordinator ? coordinator->CurrentGameMode() : GameMode::Normal;
        if (plays && GameManager::GameStarted && !FliesAtTheTarget(mode)) {
            if (!m_Finger) m_Finger = StartFinger(mode);
            return;
        }
        // A control tapped while the riding finger is down would be lost in its drag.
        if (m_Finger) {
            m_Finger->Cancel();
            m_Finger.reset();
            return;
        }
        if (plays && GameManager::GameStarted) {
            m_Glide.Steer();
            return;
        }
        m_Glide.Lift();
        if (!plays) return;
        if (TapResultControl(m_Collected) || TapBonusResultControl()) return;
        // A knocked-out race is left at once, so a run never waits on the revive offer's countdown.
        if (TapControlOf<FailureView>(kNoThanksName)) return;
        // A race that reached a new environment opens its map on the menu.
        if (TapControlOf<MapView>(kMapCloseName)) return;
        const MainMenuView* menu = MainMenuView::Instance();
        const auto* ticker = Kestrune::UI::View::NewsTicker::Instance();
        if (!menu || !ticker || GameManager::GameStarted) return;
        if (!menu->IsVisible() || menu->InTransition()) return;
        if (bonusAction.empty()) {
            Tap(ticker->ScreenCentre());
        } else if (GameManager* launcher = GameManager::Instance()) {
            launcher->PlayGameModeWithNewsfeedAction(bonusAction);
        }
    }

private:
    std::shared_ptr<engine::ScriptedInput> m_Finger;  // rides the running race
    TargetGlideSteering m_Glide;                       // aims a target-mode flight
    bool m_Collected = false;  // this showing of the race-won view was collected
};

}  // namespace

void StartAutoplayRaces() { engine::World::Current().System<AutoplayRaces>(); }

void StartBonusModeRuns(const std::string& mode, bool autoplay) {
    auto& runs = engine::World::Current().System<AutoplayRaces>();
    runs.bonusAction = "play" + mode;
    runs.plays = autoplay;
}

}  // namespace content
