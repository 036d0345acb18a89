#pragma once
// The main menu between races: the nickname field, the balance, the race number, the entries to the shop, the
// coins popup, the newsfeed and the settings panel, the channel's privacy and agreement pages, and the news ticker
// that starts the race. Showing it flies the bonus points won on the wheels into the milestone track.
//
// Instance() is the menu the coordinator publishes on its first frame; whoever asks earlier finds none.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "flow/base/peer_ref.h"
#include "liveops/Newsfeed/news_button_pulse.h"
#include "liveops/Newsfeed/news_popup_view.h"
#include "screens/main_menu_coordinator.h"
#include "screens/settings_btn.h"
#include "screens/totalizer.h"
#include "screens/view.h"
#include "uikit/pon_currency_explosion.h"
#include "uikit/pon_pulse.h"

class LoadingView;

class MainMenuView : public View<MainMenuView>, public Pelmak::Newsfeed::UI::NewsButtonPulse {
public:
    static MainMenuView* Instance() { return s_Published.get(); }
    // The coordinator's first frame makes this the menu in use.
    static void Publish(MainMenuView* menu) { s_Published = menu; }

    engine::Ref<settingsBtn> m_SettingsBtn;
    engine::Ref<engine::Text> m_RaceNumText;
    engine::Ref<engine::InputField> m_InputField;  // the nickname as typed
    engine::Ref<engine::Object> m_MarketingButton;
    engine::Ref<engine::Object> m_ShopButtonSign;  // the shop has a newly unlocked skin
    engine::Ref<Pelmak::UI::PonPulse> m_ShopButtonPulse;
    engine::Ref<Pelmak::UI::PonPulse> m_NewsButtonPulse;
    engine::Ref<engine::Object> m_RVBoostButton;
    engine::Ref<engine::Object> m_NewsfeedButton;
    engine::Ref<Pelmak::Newsfeed::UI::View::NewsPopupView> newsPopupView;
    engine::Ref<engine::Button> YinsiButton;     // privacy policy
    engine::Ref<engine::Button> XieyiButton;     // user agreement
    engine::Ref<engine::Button> m_MorGameButton;
    engine::Ref<Pelmak::UI::PonCurrencyExplosion> bonusModeCurrencyExploder;
    engine::Ref<UI::Totalizer::Totalizer> totalizer;  // the milestone track, shown while it is started
    engine::Ref<engine::Text> m_CoinsText;  // the balance
    engine::Ref<engine::Object> m_DefaultTitle;
    engine::Ref<engine::Object> m_NewTitle;
    engine::Ref<engine::Object> m_targetModeButton;
    engine::Ref<engine::Object> m_endlessModeButton;
    engine::Ref<engine::Object> m_bowlingModeButton;
    engine::Ref<engine::Object> WoFButton;
    engine::Ref<engine::Object> NotificationPrePanel;
    engine::Ref<engine::Object> m_TapticLines;
    std::string editionChannel;  // the channel whose players see the user agreement

    static constexpr float kBonusPointsWaitSeconds = 0.5f;
    static constexpr int kMaxBonusParticles = 20;

    void Show() override;
    void Hide() override;
    void OnGamePhaseChanged(GamePhase _GamePhase) override;
    engine::Routine DoBonusPoints(int points);
    // The track's milestone press: a locked milestone opens the news popup; the track collects the others itself.
    void TotalizerOnMilestoneClick(UI::Totalizer::Milestone::MilestoneStatus milestonestatus);
    void HideNewsfeedButton();
    void SetNewsButtonPulse(bool running) override;
    void DisableNewsfeedButton();

    // The nickname as typed, or nothing when the menu has no nickname field.
    std::optional<std::string> TypedNickName() const;
    void ShowNickName(const std::string& nickName);
    void SetRaceNumber(int raceNumber);
    void ShowMarketingButton(bool shown);
    void HideRVBoostButton();
    // The lines on the haptics switch show while haptics are on.
    void ShowTapticLines(bool shown);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroySpecific() override;

private:
    void BindChannelButtons();
    void FilterNickName(const std::string& text);
    void ShowTotalizer(bool shown);

    static inline engine::Ref<MainMenuView> s_Published;
    engine::Ref<LoadingView> m_LoadingView;
    PeerRef<MenuCoordinator> m_Coordinator;
    engine::RoutineHandle m_BonusPointsC;
    std::int64_t m_KeyLFrame = -1;  // the frame whose physics steps have seen key L pressed
    engine::EventHandlerId m_MilestoneClickHandler = 0;
};
