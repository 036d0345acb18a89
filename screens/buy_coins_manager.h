#pragma once
// The coins popup's rules: a watched video adds the coins at once and saves them, then the balance text counts up
// to the new total over a second; closing returns to the menu or the shop, wherever the popup was opened.

#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "flow/base/peer_ref.h"
#include "flow/base/singleton_mb.h"
#include "screens/main_menu_coordinator.h"

class BuyCoinView;

class BuyCoinsManager : public SingletonMB<BuyCoinsManager> {
public:
    int m_CoinsForRewardedVideo = 200;  // designer value: coins the popup's video grants
    bool m_IsOpenedFromMenu = false;    // else from the shop

    static constexpr float kCountUpSeconds = 1.0f;  // of game time

    void OpenBuyCoins(bool _IsOpenedFromMenu);
    void Initialize();
    void CloseBuyCoins();
    void GetCoinsByVideo();
    void RewardedVideoCallback(bool _Success);
    void DoRewardVideo();
    void DontRewardVideo();
    void IncreaseCoins(int startCoins, int endCoins);

protected:
    void Awake() override;

private:
    engine::Routine IncreaseCoinsRoutine(int _StartCoins, int _EndCoins);
    void ShowBalance(int coins);
    void SetCloseInteractable(bool interactable);

    engine::Ref<BuyCoinView> m_BuyCoinView;
    PeerRef<MenuCoordinator> m_Coordinator;
    engine::RoutineHandle m_IncreaseCoinsC;
};
