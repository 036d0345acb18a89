#include "screens/news_ticker.h"

#include "engine/time/time.h"

namespace Kestrune::UI::View {

void NewsTicker::OnPointerClick(engine::PointerEventData& /*eventData*/) { onTap.Invoke(); }

engine::Vector2 NewsTicker::ScreenCentre() const {
    const auto corners = engine::RectTransform::On(object()).GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

void NewsTicker::Update() {
    engine::RectTransform* content = m_Content.get();
    auto* frame = GetComponent<engine::RectTransform>();
    if (!content || !frame) return;
    engine::Vector2 position = content->anchoredPosition();
    position.x -= m_ScrollSpeed * engine::Time::unscaledDeltaTime();
    // Once the line has left on the left, it comes back in from the right.
    const float lineWidth = content->rect().width;
    const float frameWidth = frame->rect().width;
    if (position.x < -lineWidth) position.x = frameWidth;
    content->SetAnchoredPosition(position);
}

}  // namespace Kestrune::UI::View
