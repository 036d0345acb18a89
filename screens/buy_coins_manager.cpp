/*
 * Drives the coins popup: opening fills in the texts, a rewarded video adds coins to the saved
 * balance, and closing returns control to the menu or the shop. The view only displays, so each
 * step skips it when it is absent and a reward is still saved. The count-up is a routine of its
 * own that never writes the balance.
 */
#include "screens/buy_coins_manager.h"

#include <string>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "flow/base/optional_object.h"
#include "flow/data_manager.h"
#include "screens/buy_coin_view.h"
#include "screens/optional_text.h"
#include "screens/shop_manager.h"

void BuyCoinsManager::Awake() { m_BuyCoinView = BuyCoinView::Instance(); }

void BuyCoinsManager::OpenBuyCoins(bool _IsOpenedFromMenu) {
    // Kept until CloseBuyCoins, which uses it to choose whom to tell.
    m_IsOpenedFromMenu = _IsOpenedFromMenu;
    if (BuyCoinView* view = m_BuyCoinView.get()) view->Show();
    Initialize();
}

void BuyCoinsManager::Initialize() {
    BuyCoinView* view = m_BuyCoinView.get();
    if (!view) return;
    SetTextIfPresent(view->m_CoinsAmountRV, std::to_string(m_CoinsForRewardedVideo));
    ShowBalance(DataManager::GetGems());
}

void BuyCoinsManager::CloseBuyCoins() {
    if (BuyCoinView* view = m_BuyCoinView.get()) view->Hide();
    if (m_IsOpenedFromMenu) {
        if (MenuCoordinator* coordinator = m_Coordinator.get()) coordinator->BuyCoinsClosed();
    } else if (ShopManager* shop = ShopManager::Instance()) {
        shop->GetCoinsPopupClosed();
    }
}

// The please-wait panel covers the popup until the video answers.
void BuyCoinsManager::GetCoinsByVideo() {
    if (BuyCoinView* view = m_BuyCoinView.get()) SetActiveIfPresent(view->m_PleaseWaitContainer, true);
    // The popup's manager may be gone when the video answers, so the callback tests a Ref instead
    // of using `this`.
    engine::Ref<BuyCoinsManager> self = this;
    Halvex::ShowRewardedVideo(AdNames::Video_BuyCoin, [self](bool watched) {
        if (BuyCoinsManager* manager = self.get()) manager->RewardedVideoCallback(watched);
    });
}

void BuyCoinsManager::RewardedVideoCallback(bool _Success) {
    if (_Success) {
        DoRewardVideo();
        return;
    }
    BuyCoinView* view = m_BuyCoinView.get();
    if (DelayDisable* message = view ? view->m_PlayVideoFail.get() : nullptr) message->SetEnable(0.0f);
    DontRewardVideo();
}

// The coins are saved before the text counts up, so quitting mid-count loses nothing.
void BuyCoinsManager::DoRewardVideo() {
    if (BuyCoinView* view = m_BuyCoinView.get()) SetActiveIfPresent(view->m_PleaseWaitContainer, false);
    const int start = DataManager::GetGems();
    // Near the top of the int range the sum stops at the limit instead of wrapping to a negative
    // balance.
    const int end = engine::Mathf::SaturatingAdd(start, m_CoinsForRewardedVideo);
    DataManager::SetGems(end);
    IncreaseCoins(start, end);
}

void BuyCoinsManager::DontRewardVideo() {
    if (BuyCoinView* view = m_BuyCoinView.get()) SetActiveIfPresent(view->m_PleaseWaitContainer, false);
}

void BuyCoinsManager::IncreaseCoins(int startCoins, int endCoins) {
    // Stopping an earlier count can leave the close button locked; the new routine unlocks it when
    // it ends.
    StopCoroutine(m_IncreaseCoinsC);
    m_IncreaseCoinsC = StartCoroutine(IncreaseCoinsRoutine(startCoins, endCoins));
}

engine::Routine BuyCoinsManager::IncreaseCoinsRoutine(int _StartCoins, int _EndCoins) {
    SetCloseInteractable(false);
    const float start = engine::Time::time();
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::EndOfFrame();
        t = (engine::Time::time() - start) / kCountUpSeconds;
        // From 100 to 150, halfway through shows 125. The difference is taken in double, so it
        // cannot overflow an int, and the clamp stops a late last frame from overshooting.
        const double shown = _StartCoins + (static_cast<double>(_EndCoins) - _StartCoins) * engine::Mathf::Clamp01(t);
        ShowBalance(static_cast<int>(shown));
    }
    // Ends on the saved balance, which may have changed during the count.
    ShowBalance(DataManager::GetGems());
    SetCloseInteractable(true);
}

void BuyCoinsManager::ShowBalance(int coins) {
    if (BuyCoinView* view = m_BuyCoinView.get()) SetTextIfPresent(view->m_CoinsAmount, std::to_string(coins));
}

void BuyCoinsManager::SetCloseInteractable(bool interactable) {
    BuyCoinView* view = m_BuyCoinView.get();
    if (engine::Button* close = view ? view->m_CloseBtn.get() : nullptr) close->SetInteractable(interactable);
}
