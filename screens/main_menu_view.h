#pragma once
// The main menu: the start control (the news ticker), the race number, the nickname field and the menu's
// switches. Showing it moves the bonus points won on the wheels into the milestone track.

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "liveops/Newsfeed/news_button_pulse.h"
#include "liveops/Newsfeed/news_popup_view.h"
#include "screens/totalizer.h"
#include "screens/view.h"
#include "uikit/pon_pulse.h"

class MainMenuView : public View<MainMenuView>, public Pelmak::Newsfeed::UI::NewsButtonPulse {
public:
    engine::Ref<engine::InputField> m_InputField;  // the nickname as typed
    engine::Ref<engine::Object> m_MarketingButton;
    engine::Ref<engine::Object> m_RVBoostButton;
    engine::Ref<engine::Text> m_RaceNumText;
    engine::Ref<engine::Text> m_CoinsText;
    engine::Ref<engine::Object> m_TapticLines;
    engine::Ref<engine::Object> NotificationPrePanel;
    engine::Ref<engine::Object> m_NewsfeedButton;
    engine::Ref<Pelmak::UI::PonPulse> m_NewsButtonPulse;
    engine::Ref<Pelmak::Newsfeed::UI::View::NewsPopupView> newsPopupView;
    engine::Ref<UI::Totalizer::Totalizer> totalizer;  // the milestone track, shown while it is started

    void Show() override;
    void HideNewsfeedButton();
    void SetNewsButtonPulse(bool running) override;

    // The nickname as typed, or nothing when the menu has no nickname field.
    std::optional<std::string> TypedNickName() const;
    void ShowNickName(const std::string& nickName);
    void SetRaceNumber(int raceNumber);
    void ShowMarketingButton(bool shown);
    void HideRVBoostButton();
    // The lines on the haptics switch show while haptics are on.
    void ShowTapticLines(bool shown);
};
