#pragma once
// The menu's start control: a line of news in a window. A line wider than the window runs without end from right
// to left, two copies 50 units apart at 2 units a frame; a narrower one stands at the left. A tap anywhere on it
// starts the race: content binds onTap to the coordinator.

#include <string>

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/base/singleton_mb.h"

namespace Kestrune::UI::View {

class NewsTicker : public SingletonMB<NewsTicker>, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> newsText;
    engine::Ref<engine::RectTransform> container;  // the visible window
    std::string content;                           // designer-set ticker text
    bool scroll = false;
    engine::RoutineHandle routine;
    engine::Ref<engine::Text> newsText2;  // the second copy, while scrolling

    static constexpr float kGap = 50.0f;          // between the copies, reference units
    static constexpr float kStepPerFrame = 2.0f;  // reference units

    engine::Event<void()> onTap;

    // Measures the text and scrolls it when it is wider than its window.
    void Setup();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Where a scripted tap lands (screen pixels, on the overlay canvas the menu uses).
    engine::Vector2 ScreenCentre() const;

protected:
    void Start() override { Setup(); }

private:
    engine::Routine Scroll(float width);
    engine::Text& CopyOfNewsText(engine::Text& text);
};

}  // namespace Kestrune::UI::View
