#pragma once
// A scroll view that can sit inside another: a drag across the axes it scrolls is handed to the drag receivers
// of its nearest ancestors, so a horizontal list in a vertical page lets vertical drags move the page.

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"

namespace Pelmak::UI {

class PonNestedScrollRect : public engine::ScrollRect {
public:
    // Ancestor levels that receive handed-on drags; only ancestors with a receiver count.
    int maxPropagationLevel = 1;
    // False: the view ignores drags altogether.
    bool interactable = true;

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    bool propagate() const { return m_Propagate; }
    // The ancestors' receivers of begin-drag, as gathered when the view was made.
    const std::vector<engine::Ref<engine::Component>>& beginDragHandlers() const { return m_BeginDragHandlers; }

protected:
    void Awake() override;

private:
    void GatherDragHandlers();
    // The event to every gathered receiver of its interface.
    template <typename Handler>
    static void HandOn(const std::vector<engine::Ref<engine::Component>>& receivers,
                       void (Handler::*handle)(engine::PointerEventData&), engine::PointerEventData& eventData);

    std::vector<engine::Ref<engine::Component>> m_InitialisePotentialDragHandlers;
    std::vector<engine::Ref<engine::Component>> m_BeginDragHandlers;
    std::vector<engine::Ref<engine::Component>> m_DragHandlers;
    std::vector<engine::Ref<engine::Component>> m_EndDragHandlers;
    bool m_Propagate = false;
};

}  // namespace Pelmak::UI
