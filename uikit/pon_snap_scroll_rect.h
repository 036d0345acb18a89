#pragma once
// A nested scroll view whose content is a row (or column) of pages and that always comes to rest on a whole
// page, announcing each turn with SnapStart and SnapEnd.
//
// The view owns its page-turn tween: a begin-drag or a new turn kills a running turn, which then ends with its
// SnapEnd on the page the view rests on, so every SnapStart gets its SnapEnd and a tab bar never stays locked.

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "uikit/pon_nested_scroll_rect.h"

namespace Pelmak::UI {

class PonSnapScrollRect : public PonNestedScrollRect {
public:
    using SnapEventStartHandler = void(int oldItemIndex, int newItemIndex);
    using SnapEventEndHandler = void(int itemIndex);

    bool animate = true;  // page turns are animated
    float snapAnimationTime = 0.5f;  // seconds of a page turn
    engine::Ease snapAnimationEaseType = engine::Ease::OutQuad;
    // Share of a page step a drag must cover to turn one page; 0 or less snaps to the nearest page.
    float snapThreshold = 0.0f;

    engine::Event<SnapEventStartHandler> SnapStart;
    engine::Event<SnapEventEndHandler> SnapEnd;

    // Turns to a page (kept within the pages there are).
    void SetItemIndex(int itemIndex);
    // Jumps to a page without animation.
    void SetInitialItemIndex(int itemIndex);

    int ItemIndex() const { return m_ItemIndex; }
    int InitialItemIndex() const { return m_ItemIndex; }
    bool Animate() const { return animate; }
    void SetAnimate(bool value) { animate = value; }
    int axis() const { return m_Axis; }
    int itemCount() const { return m_ItemCount; }
    float normalizedStep() const { return m_NormalizedStep; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TurnTo(int itemIndex, bool animated);
    // Ends a running turn where the view is now, with the SnapEnd its SnapStart was promised.
    void KillTurn();
    void EndTurn(int page);
    // The nearest page to a position, a half to the even one; page 0 with fewer than two pages.
    int PageAt(float position) const;
    float position() const;
    void SetPosition(float value);
    int LastPage() const { return m_ItemCount > 1 ? m_ItemCount - 1 : 0; }

    int m_Axis = 0;
    int m_ItemCount = 0;
    float m_NormalizedStep = 0.0f;  // 1 / (pages - 1); 0 with fewer than two pages
    int m_ItemIndex = -1;
    float m_DragHorizontalNormalizedPosition = 0.0f;
    engine::Tween m_Turn;
    bool m_TurnOpen = false;  // a SnapStart was raised and its SnapEnd not yet
};

}  // namespace Pelmak::UI
