#pragma once
// The out-of-tickets popup: one ticket for a rewarded video. The coordinator stores the bonus-mode action it was
// opened for and hears the one OnClose that ends each opening (a video left unwatched keeps the popup open).

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Pelmak::Tickets {

class TicketPopupView final : public engine::Component {
public:
    using OnCloseEventHandler = void(TicketPopupView& ticketPopupView, bool complete);

    static TicketPopupView* Instance() { return s_Instance.get(); }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    std::string Action;
    engine::Event<OnCloseEventHandler> OnClose;

    void Show();
    void Hide();
    void OnButtonClick();
    void OnCloseButtonClick();

    // The video button's labels: the translation keys and the English texts.
    static constexpr const char* kGetTicketKey = "get_ticket";
    static constexpr const char* kGetTicketText = "Get ticket";
    static constexpr const char* kNoAdsKey = "no_ads";
    static constexpr const char* kNoAdsText = "No ads available";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetButton(bool videoAvailable);
    void OnVideoResult(bool complete);

    static inline engine::Ref<TicketPopupView> s_Instance;
};

}  // namespace Pelmak::Tickets
