/*
 * Maps pages to evenly spaced normalized scroll positions and moves the view between them. Page
 * requests and finished drags both go through TurnTo, which closes a running turn, raises
 * SnapStart if the page changes, and then jumps or tweens. EndTurn alone changes the current page
 * and raises SnapEnd, whether the turn finished, was killed or was a jump.
 */
#include "uikit/pon_snap_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Pelmak::UI {

void PonSnapScrollRect::Awake() {
    PonNestedScrollRect::Awake();
    if (!content) return;
    m_Axis = horizontal ? 0 : 1;
    m_ItemCount = content->transform().childCount();
    // Five pages give a step of 0.25, so page 3 lies at 0.75. With fewer than two pages the step
    // is 0, which avoids dividing by zero.
    m_NormalizedStep = m_ItemCount > 1 ? 1.0f / static_cast<float>(m_ItemCount - 1) : 0.0f;
}

void PonSnapScrollRect::Start() {
    // The page index starts at -1, so this first jump counts as a change and raises SnapStart(-1,
    // 0) and SnapEnd(0).
    TurnTo(0, false);
    animate = true;
}

void PonSnapScrollRect::OnDestroy() { m_Turn.Kill(); }

void PonSnapScrollRect::SetItemIndex(int itemIndex) { TurnTo(itemIndex, animate); }

void PonSnapScrollRect::SetInitialItemIndex(int itemIndex) { TurnTo(itemIndex, false); }

void PonSnapScrollRect::TurnTo(int itemIndex, bool animated) {
    itemIndex = std::clamp(itemIndex, 0, LastPage());
    // Must come before the comparison: ending the old turn can change m_ItemIndex, and its SnapEnd
    // has to precede the new SnapStart.
    KillTurn();
    if (itemIndex != m_ItemIndex) {
        m_TurnOpen = true;
        SnapStart.Invoke(m_ItemIndex, itemIndex);
    }
    const float end = m_NormalizedStep * static_cast<float>(itemIndex);
    if (!animated) {
        SetPosition(end);
        EndTurn(itemIndex);
        return;
    }
    m_Turn = engine::Tweens::To<float>([this] { return position(); }, [this](float p) { SetPosition(p); }, end,
                                       snapAnimationTime)
                 .SetEase(snapAnimationEaseType)
                 .OnComplete([this] {
                     m_Turn = {};
                     EndTurn(PageAt(position()));
                 })
                 .SetTarget(this);
}

void PonSnapScrollRect::KillTurn() {
    if (!m_Turn) return;
    m_Turn.Kill();
    m_Turn = {};
    EndTurn(PageAt(position()));
}

// During a turn the page stays the old one; it changes when the turn ends.
void PonSnapScrollRect::EndTurn(int page) {
    // Silent only when nothing changed and no SnapStart is waiting. A turn killed while still
    // nearest its old page therefore raises SnapEnd with that old page.
    if (page == m_ItemIndex && !m_TurnOpen) return;
    m_ItemIndex = page;
    m_TurnOpen = false;
    SnapEnd.Invoke(page);
}

int PonSnapScrollRect::PageAt(float value) const {
    if (m_NormalizedStep <= 0.0f) return 0;
    // With a step of 0.25, position 0.6 gives 2.4 and so page 2. The clamp covers positions
    // scrolled past either end.
    return std::clamp(static_cast<int>(std::nearbyint(value / m_NormalizedStep)), 0, LastPage());
}

float PonSnapScrollRect::position() const {
    return m_Axis == 0 ? horizontalNormalizedPosition() : verticalNormalizedPosition();
}

void PonSnapScrollRect::SetPosition(float value) {
    if (m_Axis == 0) {
        SetHorizontalNormalizedPosition(value);
    } else {
        SetVerticalNormalizedPosition(value);
    }
}

void PonSnapScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!interactable) return;
    KillTurn();
    // Holds the position along the active axis, vertical too, despite the name. It is read after
    // KillTurn, so the drag is measured from where the turn stopped.
    m_DragHorizontalNormalizedPosition = position();
    PonNestedScrollRect::OnBeginDrag(eventData);
}

void PonSnapScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (!interactable) return;
    PonNestedScrollRect::OnDrag(eventData);
}

// A drag handed on to an outer view still ends with a snap to this view's nearest page.
void PonSnapScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    if (!interactable) return;
    const float now = position();
    const float start = m_DragHorizontalNormalizedPosition;
    int page = PageAt(now);
    // With a step of 0.25 and a threshold of 0.2, a drag must cover more than 0.05: from page 1 at
    // 0.25 to 0.31 turns to page 2, though page 1 is nearer. Past the threshold, a drag of any
    // length moves one page from the current one.
    if (snapThreshold > 0.0f && std::abs(now - start) > m_NormalizedStep * snapThreshold) {
        page = now > start ? std::min(m_ItemIndex + 1, LastPage()) : std::max(m_ItemIndex - 1, 0);
    }
    SetItemIndex(page);
    PonNestedScrollRect::OnEndDrag(eventData);
    // The page turn places the content; a glide after the release would carry it off the page.
    StopMovement();
}

}  // namespace Pelmak::UI
