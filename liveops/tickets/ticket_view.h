#pragma once
// The menu's ticket counter: the count, the time to the next ticket and a video button for one more. It follows
// the ticket timer's events, also while hidden, and is shown while tickets are enabled.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace Pelmak::Tickets {

class TicketView final : public engine::Component {
public:
    engine::Ref<engine::Object> container;
    engine::Ref<engine::Text> ticketCountText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Object> rVButton;

    void OnRVButtonClick();

    static constexpr const char* kNextTicketKey = "next_ticket";  // "Next in {0}{1}m"
    static constexpr const char* kHoursKey = "next_ticket_hours";  // "{0}h "

    // In the player's language: hours of the day (when above 0) and minutes of the remaining seconds.
    static std::string NextTicketText(int remainingSeconds);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetVisible(bool visible);
    void OnEnabled();
    void UpdateCount();
    void UpdateTime();
    void UpdateButton();

    engine::EventHandlerId m_Enabled = 0;
    engine::EventHandlerId m_Disabled = 0;
    engine::EventHandlerId m_Tick = 0;
    engine::EventHandlerId m_CountChange = 0;
};

}  // namespace Pelmak::Tickets
