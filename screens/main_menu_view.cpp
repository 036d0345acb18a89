/*
 * Wires the menu's buttons, nickname field and milestone track in Awake, then shows or hides the
 * menu as the game phase changes. Show asks the coordinator which extras are on, hides the loading
 * screen, and either starts DoBonusPoints for points held back from earlier or refreshes the track
 * at once. Hide turns the track and the tickets off again. Scene references are tested before use,
 * so a part that is not assigned is skipped.
 */
#include "screens/main_menu_view.h"

#include <strings.h>

#include <algorithm>

#include "edition/forbidden_words.h"
#include "edition/my_ad.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "flow/base/optional_object.h"
#include "flow/data_manager.h"
#include "liveops/tickets/ticket_manager.h"
#include "screens/loading_view.h"
#include "screens/optional_text.h"

namespace {

constexpr int kDevelopmentBonusPoints = 10;  // the key-L shortcut's points

// Letter case is ignored, so "Abc" and "abc" are the same channel.
bool SameChannel(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

void MainMenuView::Awake() {
    View<MainMenuView>::Awake();
    if (UI::Totalizer::Totalizer* track = totalizer.get()) {
        // The handler captures this menu, so its id is kept for OnDestroySpecific to remove it;
        // otherwise the track could call into a destroyed menu.
        m_MilestoneClickHandler =
            track->MilestoneClick.Add([this](UI::Totalizer::Milestone::MilestoneStatus status) {
                TotalizerOnMilestoneClick(status);
            });
    }
    // The track stays hidden until Show finds a coordinator that has it enabled.
    ShowTotalizer(false);
    m_LoadingView = LoadingView::Instance();
    for (const auto* button : {&m_targetModeButton, &m_endlessModeButton, &m_bowlingModeButton}) {
        SetActiveIfPresent(*button, false);
    }
    SetActiveIfPresent(NotificationPrePanel, false);
    if (engine::InputField* field = m_InputField.get()) {
        field->onValueChanged.Add([this](const std::string& text) { FilterNickName(text); });
    }
    BindChannelButtons();
}

void MainMenuView::BindChannelButtons() {
    if (engine::Button* privacy = YinsiButton.get()) {
        privacy->onClick.Add([] { engine::Services::Channel().OpenPrivacyPolicy(); });
    }
    if (engine::Button* agreement = XieyiButton.get()) {
        agreement->onClick.Add([] { engine::Services::Channel().OpenUserAgreement(); });
        // Decided once, here: the button shows only when the running channel's name matches
        // editionChannel.
        agreement->object().SetActive(SameChannel(engine::Services::Channel().ChannelName(), editionChannel));
    }
    if (engine::Button* moreGames = m_MorGameButton.get()) {
        moreGames->onClick.Add([] { engine::Services::Channel().OpenMoreGames(); });
        moreGames->object().SetActive(false);
    }
}

// The filter's replacement passes the filter unchanged, so replacing the text does not rewrite it again.
void MainMenuView::FilterNickName(const std::string& text) {
    const std::string filtered = ForbiddenWords::CheckForbiddenWords(text);
    if (filtered == text) return;
    if (engine::InputField* field = m_InputField.get()) field->SetText(filtered);
}

void MainMenuView::Start() {
    SetActiveIfPresent(m_DefaultTitle, true);
    SetActiveIfPresent(m_NewTitle, false);
}

void MainMenuView::Show() {
    MenuCoordinator* coordinator = m_Coordinator.get();
    // Has to come before the activeSelf test further down, which would otherwise find the track
    // still hidden and skip its refresh.
    if (coordinator && coordinator->IsTotalizerEnabled()) ShowTotalizer(true);
    View<MainMenuView>::Show();
    if (LoadingView* loading = m_LoadingView.get()) loading->Hide();
    engine::Log::Info("SHOW GDPR Banner");
    // A missing coordinator counts as tickets being off. With tickets on but the manager not yet
    // initialised, neither call is made.
    if (!coordinator || !coordinator->IsTicketEnabled()) {
        Pelmak::Tickets::TicketManager::Disable();
    } else if (Pelmak::Tickets::TicketManager::Initialised()) {
        Pelmak::Tickets::TicketManager::Enable();
    }
    if (DataManager::HeldBonusPoints > 0) {
        const int held = DataManager::HeldBonusPoints;
        // Cleared before the routine starts, so a second Show cannot fly the same points again;
        // from here the routine's argument carries the amount.
        DataManager::HeldBonusPoints = 0;
        m_BonusPointsC = StartCoroutine(DoBonusPoints(held));
    } else if (UI::Totalizer::Totalizer* track = totalizer.get(); track && track->object().activeSelf()) {
        // Runs only when no points were held, because DoBonusPoints does its own refresh after
        // adding them.
        track->SetProgress();
    }
    SetActiveIfPresent(WoFButton, false);
    MyAD::ShowHutui();
}

void MainMenuView::Hide() {
    View<MainMenuView>::Hide();
    ShowTotalizer(false);
    if (Pelmak::Tickets::TicketManager::Initialised()) Pelmak::Tickets::TicketManager::Disable();
    MyAD::HideHutui();
}

// Every phase other than MAIN_MENU hides the menu.
void MainMenuView::OnGamePhaseChanged(GamePhase _GamePhase) {
    if (_GamePhase == GamePhase::MAIN_MENU) {
        Show();
    } else {
        Hide();
    }
}

void MainMenuView::OnDestroySpecific() {
    // Clears the published menu only if it is this one, so destroying an old menu does not
    // unpublish its replacement.
    if (s_Published.get() == this) s_Published = {};
    if (UI::Totalizer::Totalizer* track = totalizer.get()) track->MilestoneClick.Remove(m_MilestoneClickHandler);
}

void MainMenuView::TotalizerOnMilestoneClick(UI::Totalizer::Milestone::MilestoneStatus milestonestatus) {
    if (milestonestatus != UI::Totalizer::Milestone::MilestoneStatus::Locked) return;
    if (Pelmak::Newsfeed::UI::View::NewsPopupView* popup = newsPopupView.get()) popup->Show();
}

// The points are saved when the burst leaves, so leaving the menu mid-flight loses none.
engine::Routine MainMenuView::DoBonusPoints(int points) {
    co_await engine::WaitSeconds(kBonusPointsWaitSeconds);
    if (Pelmak::UI::PonCurrencyExplosion* burst = bonusModeCurrencyExploder.get()) {
        // Only the number of particles is capped, not the points: 35 points fly as 20 particles
        // and still add 35, while 8 points fly as 8.
        const int particles = std::min(points, kMaxBonusParticles);
        if (UI::Totalizer::Totalizer* track = totalizer.get()) {
            burst->Trigger(particles, engine::RectTransform::On(track->object()));
        } else {
            // Without a track there is no target to pass, so the burst is triggered with the count
            // alone.
            burst->Trigger(particles);
        }
    }
    // Outside the burst's test, so the points are added even when no burst is assigned.
    DataManager::AddBonusPoints(points);
    co_await engine::WaitSeconds(kBonusPointsWaitSeconds);
    // Looked up afresh, since the track may have been hidden or destroyed during the wait.
    if (UI::Totalizer::Totalizer* track = totalizer.get(); track && track->object().activeSelf()) track->SetProgress();
}

// Development builds only: key L flies 10 points, once per press.
void MainMenuView::FixedUpdate() {
#if KESTRUNE_DEVELOPMENT
    // Several physics steps can fall within one rendered frame and each sees the same key press,
    // so the stored frame number lets only the first one through.
    if (!engine::Input::GetKeyDown(engine::KeyCode::L) || m_KeyLFrame == engine::Time::frameCount()) return;
    m_KeyLFrame = engine::Time::frameCount();
    m_BonusPointsC = StartCoroutine(DoBonusPoints(kDevelopmentBonusPoints));
#endif
}

void MainMenuView::HideNewsfeedButton() { SetActiveIfPresent(m_NewsfeedButton, false); }

// Leaves the button visible but unresponsive, where HideNewsfeedButton removes it from view.
void MainMenuView::DisableNewsfeedButton() {
    engine::Object* object = m_NewsfeedButton.get();
    if (engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr) {
        button->SetInteractable(false);
    }
}

void MainMenuView::SetNewsButtonPulse(bool running) {
    if (Pelmak::UI::PonPulse* pulse = m_NewsButtonPulse.get()) pulse->SetEnabled(running);
}

std::optional<std::string> MainMenuView::TypedNickName() const {
    const engine::InputField* field = m_InputField.get();
    // An empty field gives an empty string, which callers can tell apart from a missing field.
    return field ? std::optional<std::string>(field->text()) : std::nullopt;
}

void MainMenuView::ShowNickName(const std::string& nickName) {
    if (engine::InputField* field = m_InputField.get()) field->SetText(nickName);
}

void MainMenuView::SetRaceNumber(int raceNumber) {
    SetTextIfPresent(m_RaceNumText, "Race: #" + std::to_string(raceNumber));
}

void MainMenuView::ShowMarketingButton(bool shown) { SetActiveIfPresent(m_MarketingButton, shown); }

void MainMenuView::HideRVBoostButton() { SetActiveIfPresent(m_RVBoostButton, false); }

void MainMenuView::ShowTapticLines(bool shown) { SetActiveIfPresent(m_TapticLines, shown); }

// The track object's active state doubles as the on/off flag: Show and DoBonusPoints refresh the
// progress only while it is active.
void MainMenuView::ShowTotalizer(bool shown) {
    if (UI::Totalizer::Totalizer* track = totalizer.get()) track->object().SetActive(shown);
}
