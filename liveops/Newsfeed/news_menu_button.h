#pragma once
// The menu's way into the newsfeed: opens and closes the popup and shows the unread count on a badge, with the
// menu's newsfeed button pulsing while anything is unread. It follows the count also while hidden.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/Newsfeed/news_button_pulse.h"
#include "liveops/Newsfeed/news_popup_view.h"

namespace Pelmak::Newsfeed::UI::View {

class NewsMenuButton final : public engine::Component {
public:
    engine::Ref<engine::Image> roosterImage;
    engine::Ref<engine::Text> roosterText;
    engine::Ref<NewsPopupView> newsPopupView;

    void ShowNewsfeed();
    void HideNewsfeed();
    void OnRoosterChange(int count);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventHandlerId m_RoosterChange = 0;
    PeerRef<NewsButtonPulse> m_Pulse;
};

}  // namespace Pelmak::Newsfeed::UI::View
