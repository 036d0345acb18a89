#pragma once
// A selectable that raises onClick when clicked while interactable.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<void()> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
