/*
 * Drives the row through each heart's own whole-or-broken flag and keeps no separate count of
 * lives.
 */
#include "screens/heart_container_view.h"

#include <ranges>

#include "engine/core/object.h"

void HeartContainerView::ResetAll() {
    for (const engine::Ref<HeartView>& heart : heartViews) {
        if (HeartView* view = heart.get()) view->Reset();
    }
}

void HeartContainerView::LoseHeart() {
    // Goes from the back, so three whole hearts break in the order third, second, first. Missing
    // or broken ones are passed over, and the return limits each call to one heart.
    for (const engine::Ref<HeartView>& heart : heartViews | std::views::reverse) {
        HeartView* view = heart.get();
        if (view && view->IsActive()) {
            view->Break();
            return;
        }
    }
}

void HeartContainerView::SetLabel(const std::string& text) {
    if (engine::Text* shown = label.get()) shown->SetText(text);
}

void HeartContainerView::Show() { object().SetActive(true); }

void HeartContainerView::Hide() {
    ResetAll();
    object().SetActive(false);
}
