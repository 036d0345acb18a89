/*
 * Polls the ad's readiness in an endless coroutine started by Awake and hands each answer to
 * SetShown, so the button's graphics follow the ad with a lag of up to one interval.
 */
#include "edition/button_add_coin.h"

#include "edition/ad_names.h"
#include "edition/my_ad.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

void ButtonAddCoin::Awake() { StartCoroutine(CheckRoutine()); }

engine::Routine ButtonAddCoin::CheckRoutine() {
    while (true) {
        SetShown(MyAD::IsVideoReady(AdNames::Video_BuyCoin, true));
        co_await engine::WaitSeconds(kCheckIntervalSeconds);
    }
}

void ButtonAddCoin::SetShown(bool shown) {
    m_Shown = shown;
    for (engine::Graphic* graphic : object().GetComponentsInChildren<engine::Graphic>(true)) graphic->SetEnabled(shown);
}
