#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/ui/enabled_components.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

template <typename Getter>
float Resolve(const RectTransform& rect, Getter getter) {
    float value = 0.0f;
    int priority = -1000000;
    for (const ILayoutElement* element : EnabledComponents<ILayoutElement>(rect.object())) {
        if (auto* override = dynamic_cast<const LayoutElement*>(element); override && override->ignoreLayout()) continue;
        const float v = getter(*element);
        if (v < 0.0f) continue;
        const int p = element->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Resolve(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                     : Resolve(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0 ? Resolve(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                      : Resolve(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Resolve(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : Resolve(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

}  // namespace engine
