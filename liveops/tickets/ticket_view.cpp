/*
 * Mirrors TicketManager's state in the menu through four event subscriptions. Awake subscribes and
 * OnDestroy unsubscribes; in between, ticks refresh the time and the button, and count changes
 * refresh the number as well. A click on the video button only adds a ticket, and the display
 * follows through the count event.
 */
#include "liveops/tickets/ticket_view.h"

#include <fmt/format.h>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "engine/core/object.h"
#include "flow/translated_format.h"
#include "liveops/tickets/ticket_manager.h"

namespace Pelmak::Tickets {

using PelmakPackages::Tool::TranslatedFormat;

void TicketView::Awake() {
    SetVisible(false);
    // An OnEnabled raised before this point is not heard, so the current state is read once.
    if (TicketManager::Enabled()) OnEnabled();
    m_Enabled = TicketManager::OnEnabled.Add([this] { OnEnabled(); });
    m_Disabled = TicketManager::OnDisabled.Add([this] { SetVisible(false); });
    m_Tick = TicketManager::OnTicketTick.Add([this] {
        UpdateTime();
        UpdateButton();
    });
    m_CountChange = TicketManager::OnTicketCountChange.Add([this] {
        UpdateCount();
        UpdateTime();
        UpdateButton();
    });
}

void TicketView::OnDestroy() {
    // The events are static and their handlers capture this, so they must not stay registered
    // after the view is gone.
    TicketManager::OnEnabled.Remove(m_Enabled);
    TicketManager::OnDisabled.Remove(m_Disabled);
    TicketManager::OnTicketTick.Remove(m_Tick);
    TicketManager::OnTicketCountChange.Remove(m_CountChange);
}

void TicketView::SetVisible(bool visible) {
    object().SetActive(visible);
    if (container) container->SetActive(visible);
}

void TicketView::OnEnabled() {
    UpdateCount();
    UpdateTime();
    UpdateButton();
    // Shown last, so the texts are current when they appear.
    SetVisible(true);
}

void TicketView::UpdateCount() {
    if (ticketCountText) ticketCountText->SetText(fmt::format("{}", TicketManager::TicketCount()));
}

std::string TicketView::NextTicketText(int remainingSeconds) {
    constexpr int kSecondsPerHour = 3600;
    constexpr int kHoursPerDay = 24;
    const int hours = remainingSeconds / kSecondsPerHour % kHoursPerDay;
    const int minutes = remainingSeconds / 60 % 60;
    // The hours are formatted separately so that they can drop out: in English 5430 seconds give
    // "Next in 1h 30m" and 59 give "Next in 0m".
    const std::string hoursPart = hours > 0 ? TranslatedFormat(kHoursKey, "{0}h ", hours) : "";
    return TranslatedFormat(kNextTicketKey, "Next in {0}{1}m", hoursPart, minutes);
}

void TicketView::UpdateTime() {
    if (!timeText) return;
    timeText->SetText(TicketManager::IsFull()
                          ? ""
                          : NextTicketText(TicketManager::TicketRefillRate() - TicketManager::TicketRefillCounter()));
}

void TicketView::UpdateButton() {
    if (!rVButton) return;
    // Ticks repeat this check, so the button follows video availability while the timer runs.
    rVButton->SetActive(!TicketManager::IsFull() && Halvex::IsRewardedVideoAvailable(AdNames::Video_TicketReward));
}

void TicketView::OnRVButtonClick() {
    if (!Halvex::IsRewardedVideoAvailable(AdNames::Video_TicketReward)) {
        UpdateButton();
        return;
    }
    // The callback captures nothing of the view, so the ticket is granted even if the view is
    // destroyed during the video.
    Halvex::ShowRewardedVideo(AdNames::Video_TicketReward, [](bool complete) {
        Halvex::TrackCustomEvent("ticket_rv", {{"complete", complete}});
        if (complete) TicketManager::AddTickets(1);
    });
}

}  // namespace Pelmak::Tickets
