#pragma once
// The race's score and coin rewards as the race flow needs them: counters reset at every race build, the
// balance before the reward, the menu's coin text and the bonus-mode run's score. The race events, toasts and
// rewards come with the scoring's own work.

#include "flow/base/singleton_mb.h"

class ScoreManager : public SingletonMB<ScoreManager> {
public:
    void InitScore();
    // Remembers the balance before the reward and shows it on the won-race view.
    void RaceFinished();
    void ShopClosed() { RefreshCoinsAmountText(); }
    void BuyCoinsClosed() { RefreshCoinsAmountText(); }
    void RefreshCoinsAmountText();

    int TargetModeScore = 0;      // the bonus-mode run's score
    int TargetModeCoinCount = 0;  // coins from target-mode pickups in the run

    float m_SceneLength = 0.0f;  // the race's track length, world units
    int m_CurrentSessionBonusCoins = 0;
    int m_CurrentSessionCollectedCoins = 0;
    int m_CurrentSessionTotalCoins = 0;
    int m_CoinsBeforeSession = 0;
};
