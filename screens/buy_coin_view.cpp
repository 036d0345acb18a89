/*
 * Opens the popup in the SHOP_COINS phase and hides it in all others; whether the video button
 * appears is settled at each Show.
 */
#include "screens/buy_coin_view.h"

#include "edition/ad_names.h"
#include "edition/my_ad.h"
#include "flow/base/optional_object.h"

void BuyCoinView::Show() {
    View<BuyCoinView>::Show();
    SetActiveIfPresent(m_RvGetCoins, MyAD::IsVideoReady(AdNames::Video_BuyCoin, false));
}

void BuyCoinView::OnGamePhaseChanged(GamePhase phase) {
    if (phase == GamePhase::SHOP_COINS) {
        Show();
    } else {
        Hide();
    }
}
