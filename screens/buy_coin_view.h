#pragma once
// The coins popup: the balance, the coins a video gives and the video button, with a please-wait panel and a
// message that a video failed. Its close button is locked while the balance counts up.

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/delay_disable.h"
#include "screens/view.h"

class BuyCoinView : public View<BuyCoinView> {
public:
    engine::Ref<engine::Text> m_CoinsAmount;    // the balance
    engine::Ref<engine::Text> m_CoinsAmountRV;  // coins per video
    engine::Ref<engine::Object> m_PleaseWaitContainer;
    engine::Ref<DelayDisable> m_PlayVideoFail;
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::Object> m_RvGetCoins;  // the video button

    // Fades in; the video button shows only while a video can be offered.
    void Show() override;

protected:
    void OnGamePhaseChanged(GamePhase phase) override;
};
