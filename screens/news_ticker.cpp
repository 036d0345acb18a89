/*
 * Fits the text to its measured width and, when that exceeds the window, runs a coroutine that
 * moves two copies leftwards each frame. Setup can be called again: it stops the running coroutine
 * and destroys the old copy before starting a new scroll. The copy is made inside the coroutine
 * from the text's current layout and style, so the size has to be set before the coroutine starts.
 */
#include "screens/news_ticker.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace Kestrune::UI::View {

void NewsTicker::Setup() {
    engine::Text* text = newsText.get();
    if (!text) return;
    text->SetText(content);
    // Brings the layout up to date with the new text before its width is read.
    engine::Canvas::ForceUpdateCanvases();
    const float width = text->preferredWidth();
    const engine::RectTransform* window = container.get();
    const float windowWidth = window ? window->rect().width : 0.0f;
    engine::RectTransform& rect = text->rectTransform();
    rect.SetSizeDelta({width, rect.sizeDelta().y});
    // Without a window its width counts as 0, so text of any positive width scrolls.
    if (width > windowWidth) {
        scroll = true;
        StopCoroutine(routine);
        if (engine::Text* copy = newsText2.get()) engine::Destroy(&copy->object());
        routine = StartCoroutine(Scroll(width));
    } else {
        rect.SetAnchoredPosition({0.0f, 0.0f});
        scroll = false;
    }
}

// Each copy that has left on the left goes in behind the other; the first is moved against the second's new
// place, the second against the first's final one.
engine::Routine NewsTicker::Scroll(float width) {
    newsText2 = &CopyOfNewsText(*newsText);
    newsText2->rectTransform().SetAnchoredPosition({width + kGap, 0.0f});
    co_await engine::NextFrame();
    // The loop ends once either text is gone, and both are checked again after each frame's wait.
    while (newsText && newsText2) {
        engine::RectTransform& first = newsText->rectTransform();
        engine::RectTransform& second = newsText2->rectTransform();
        engine::Vector2 a = first.anchoredPosition() - engine::Vector2(kStepPerFrame, 0.0f);
        engine::Vector2 b = second.anchoredPosition() - engine::Vector2(kStepPerFrame, 0.0f);
        // With width 300, a first copy at -302 has its right end at -2, out on the left. The
        // second is then at 48, so the first moves to 48 + 300 + 50 = 398.
        if (a.x + width < 0.0f) a.x = b.x + width + kGap;
        if (b.x + width < 0.0f) b.x = a.x + width + kGap;
        first.SetAnchoredPosition(a);
        second.SetAnchoredPosition(b);
        co_await engine::NextFrame();
    }
}

engine::Text& NewsTicker::CopyOfNewsText(engine::Text& text) {
    const engine::RectTransform& source = text.rectTransform();
    engine::Transform* parent = text.object().transform().parent();
    // Sharing the parent, along with the anchors and pivot copied below, makes anchored positions
    // mean the same for both texts.
    engine::Object* copy = engine::Object::Create(text.object().name() + " (2)", parent ? &parent->object() : nullptr);
    engine::RectTransform& rect = engine::RectTransform::On(*copy);
    rect.SetAnchors(source.anchorMin(), source.anchorMax());
    rect.SetPivot(source.pivot());
    rect.SetSizeDelta(source.sizeDelta());
    auto* label = copy->AddComponent<engine::Text>();
    label->SetFont(text.font());
    label->SetFontSize(text.fontSize());
    label->SetFontStyle(text.fontStyle());
    label->SetAlignment(text.alignment());
    label->SetHorizontalOverflow(text.horizontalOverflow());
    label->SetVerticalOverflow(text.verticalOverflow());
    label->SetColor(text.color());
    label->raycastTarget = text.raycastTarget;
    label->SetText(text.text());
    return *label;
}

void NewsTicker::OnPointerClick(engine::PointerEventData& /*eventData*/) { onTap.Invoke(); }

engine::Vector2 NewsTicker::ScreenCentre() const {
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre.
    const auto corners = engine::RectTransform::On(object()).GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

}  // namespace Kestrune::UI::View
