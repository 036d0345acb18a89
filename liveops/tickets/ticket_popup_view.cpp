/*
 * Runs the popup that trades a rewarded video for a ticket. Show sets the button from video
 * availability, a click plays the video, and a completed one adds the ticket, hides the popup and
 * raises OnClose with true; the close button raises it with false.
 */
#include "liveops/tickets/ticket_popup_view.h"

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "engine/core/object.h"
#include "flow/translated_format.h"
#include "liveops/tickets/ticket_manager.h"

namespace Pelmak::Tickets {

using PelmakPackages::Tool::TranslatedFormat;

void TicketPopupView::Awake() {
    s_Instance = this;
    Hide();
}

void TicketPopupView::OnDestroy() {
    // Another popup may have registered itself in Awake since, and its registration must stay.
    if (s_Instance.get() == this) s_Instance.reset();
}

void TicketPopupView::Show() {
    Halvex::TrackCustomEvent("ticket_popup");
    object().SetActive(true);
    SetButton(Halvex::IsRewardedVideoAvailable(AdNames::Video_TicketReward));
}

void TicketPopupView::Hide() { object().SetActive(false); }

void TicketPopupView::SetButton(bool videoAvailable) {
    if (button) button->SetInteractable(videoAvailable);
    if (!buttonText) return;
    buttonText->SetText(videoAvailable ? TranslatedFormat(kGetTicketKey, kGetTicketText)
                                       : TranslatedFormat(kNoAdsKey, kNoAdsText));
}

void TicketPopupView::OnButtonClick() {
    // Availability can change after Show has set the button, so it is asked again.
    if (!Halvex::IsRewardedVideoAvailable(AdNames::Video_TicketReward)) {
        SetButton(false);
        return;
    }
    // The popup may be destroyed while the video plays; the reference lets the callback notice.
    engine::Ref<TicketPopupView> self = this;
    Halvex::ShowRewardedVideo(AdNames::Video_TicketReward, [self](bool complete) {
        if (self) self->OnVideoResult(complete);
    });
}

void TicketPopupView::OnVideoResult(bool complete) {
    Halvex::TrackCustomEvent("ticket_popup_rv", {{"complete", complete}});
    if (!complete) return;
    TicketManager::AddTickets(1);
    // Hiding comes before OnClose, so a listener that shows the popup again is not undone.
    Hide();
    OnClose.Invoke(*this, true);
}

void TicketPopupView::OnCloseButtonClick() {
    Hide();
    OnClose.Invoke(*this, false);
}

}  // namespace Pelmak::Tickets
