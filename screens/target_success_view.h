#pragma once
// The bonus runs' second result layout: the score, the coins and their total under a banner for the mode. The
// score keeper writes its coin text and hides its continue at every race's end; nothing shows it yet but a
// failure phase.

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "flow/base/game_mode.h"
#include "screens/coin_finish_reward_container.h"
#include "screens/collect_buttons.h"
#include "screens/view.h"
#include "uikit/pon_currency_explosion.h"

class TargetSuccessView : public View<TargetSuccessView> {
public:
    engine::Ref<engine::Text> m_ScoreLabel;
    engine::Ref<engine::Text> m_CoinsLabel;
    engine::Ref<engine::Text> m_TotalLabel;
    engine::Ref<engine::Object> m_CoinsContainer;  // the coins line
    engine::Ref<engine::Text> m_CoinsAmountText;
    engine::Ref<engine::Object> m_RestartButton;
    engine::Ref<engine::Object> m_TargetModeBanner;
    engine::Ref<engine::Object> m_EndlessModeBanner;
    engine::Ref<engine::Object> m_BowlingModeBanner;
    engine::Ref<Pelmak::UI::PonCurrencyExplosion> TargetModeCurrencyExploder;
    // Found among the children when the view is created.
    engine::Ref<CoinFinishRewardContainer> m_CoinFinishRewardContainer;
    engine::Ref<CollectButtons> m_CollectButtons;

    void Show() override;
    void SetBanner(GameMode mode);
    // Score, coins and their total, with the coins line shown.
    void SetValues(GameMode mode, int score, int coins);
    // The score alone; a normal, endless or bowling run hides the coins line. A mode outside GameMode throws.
    void SetValues(GameMode mode, int score);

    void OnGamePhaseChanged(GamePhase phase) override;

protected:
    void Awake() override;
};
