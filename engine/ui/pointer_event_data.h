#pragma once
// What a UI event handler is told: the pointer's position and movement, where it was pressed, and which objects
// were pressed, dragged and hovered. One record lives in the event system per pointer and is handed to each
// handler in turn.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<Object> gameObject;  // the object of the graphic hit
    Ref<Graphic> graphic;
    Vector2 screenPosition{0.0f};
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// Base of every event's data; a handler marks it used to tell later handlers it was dealt with.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }

private:
    bool m_Used = false;
};

enum class InputButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
public:
    Vector2 position{0.0f};       // screen pixels, origin bottom-left
    Vector2 delta{0.0f};          // movement since the last frame
    Vector2 pressPosition{0.0f};  // where the present press began
    Vector2 scrollDelta{0.0f};
    InputButton button = InputButton::Left;

    Ref<Object> pointerEnter;     // the object under the pointer that got the enter
    Ref<Object> pointerPress;     // the object that took the press (down or click handler)
    Ref<Object> rawPointerPress;  // the object hit when the press began, handler or not
    Ref<Object> pointerDrag;      // the object that takes the drag family
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<Object>> hovered;

    bool eligibleForClick = false;  // a click follows the release (no drag began)
    bool dragging = false;
    bool useDragThreshold = true;   // a potential-drag handler may start drags on the first movement
    int clickCount = 0;             // presses in quick succession on the same object
    float clickTime = 0.0f;         // unscaled time of the last press
};

}  // namespace engine
