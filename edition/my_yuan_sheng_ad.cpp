/*
 * Opens and closes a native ad that the channel draws over this slot's rectangle. isOpened ties
 * the paths together: ShowAd sets it, CloseAd needs it and clears it, and the automatic open gives
 * way to it.
 */
#include "edition/my_yuan_sheng_ad.h"

#include <algorithm>

#include "edition/ad_names.h"
#include "engine/core/log.h"
#include "engine/platform/services.h"
#include "engine/ui/image.h"

void MyYuanShengAD::Awake() {
    rect = GetComponent<engine::RectTransform>();
    // The slot's image only marks the place in the layout: the channel draws the ad.
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
}

void MyYuanShengAD::Start() {
    if (autoOpen) StartCoroutine(AutoOpenRoutine());
}

// The channel draws the ad, so disabling the slot's object would not by itself take the ad away.
void MyYuanShengAD::OnDisable() { CloseAd(); }

engine::Routine MyYuanShengAD::AutoOpenRoutine() {
    if (delayOpen > 0.0f) co_await engine::WaitSeconds(delayOpen);
    // Checked after the wait, because ShowAd may have been called during the delay.
    if (!isOpened) ShowAd();
}

void MyYuanShengAD::ShowAd() {
    isOpened = true;
    engine::Services::Channel().OpenNativeAd(ScreenRect(), AdNames::Yuansheng);
}

void MyYuanShengAD::CloseAd() {
    if (!isOpened) return;
    engine::Log::Info("关闭原生广告");
    engine::Services::Channel().CloseAd(AdNames::Yuansheng);
    isOpened = false;
}

// On a screen-space canvas the world corners are screen pixels.
engine::AdRect MyYuanShengAD::ScreenRect() const {
    if (!rect) return {};
    // Taking the extremes makes the result independent of corner order: corners spanning (100, 50)
    // to (400, 250) give position 100, 50 and size 300 by 200.
    const auto corners = rect->GetWorldCorners();
    float minX = corners[0].x, minY = corners[0].y, maxX = corners[0].x, maxY = corners[0].y;
    for (const auto& corner : corners) {
        minX = std::min(minX, corner.x);
        minY = std::min(minY, corner.y);
        maxX = std::max(maxX, corner.x);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
