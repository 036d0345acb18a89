#pragma once
// The menu's start control: a line of news that scrolls right to left under a mask, and a tap anywhere on it
// starts the race. The coordinator listens to onTap.

#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "flow/base/singleton_mb.h"

namespace Kestrune::UI::View {

class NewsTicker : public SingletonMB<NewsTicker>, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::RectTransform> m_Content;  // the scrolling line, a child of the ticker's masked rectangle
    float m_ScrollSpeed = 120.0f;                  // reference pixels per second of real time

    engine::Event<void()> onTap;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Where a scripted tap lands (screen pixels, on the overlay canvas the menu uses).
    engine::Vector2 ScreenCentre() const;

protected:
    // Real time, so the ticker keeps moving whatever the race's time scale.
    void Update() override;
};

}  // namespace Kestrune::UI::View
