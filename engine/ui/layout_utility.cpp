/*
 * Answers what size an object wants along one axis by merging the opinions of its enabled layout
 * elements. GetSizes collects the elements once, and Resolve settles minimum, preferred and
 * flexible separately, so the three may come from different elements.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <vector>

#include "engine/ui/enabled_components.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Negative values are dropped before priorities are compared. With 100 at priority 0, 50 at
// priority 1 and -1 at priority 2, the result is 50; if nobody has an opinion it is 0.
template <typename Getter>
float Resolve(const std::vector<ILayoutElement*>& elements, Getter getter) {
    float value = 0.0f;
    int priority = -1000000;
    for (const ILayoutElement* element : elements) {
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

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    std::vector<ILayoutElement*> elements = EnabledComponents<ILayoutElement>(rect.object());
    // An ignoring LayoutElement loses only its own say here; other elements on the object still
    // count.
    std::erase_if(elements, [](const ILayoutElement* e) {
        const auto* override = dynamic_cast<const LayoutElement*>(e);
        return override && override->ignoreLayout();
    });
    LayoutSizes sizes;
    if (axis == 0) {
        sizes.min = Resolve(elements, [](const ILayoutElement& e) { return e.minWidth(); });
        sizes.preferred = Resolve(elements, [](const ILayoutElement& e) { return e.preferredWidth(); });
        sizes.flexible = Resolve(elements, [](const ILayoutElement& e) { return e.flexibleWidth(); });
    } else {
        sizes.min = Resolve(elements, [](const ILayoutElement& e) { return e.minHeight(); });
        sizes.preferred = Resolve(elements, [](const ILayoutElement& e) { return e.preferredHeight(); });
        sizes.flexible = Resolve(elements, [](const ILayoutElement& e) { return e.flexibleHeight(); });
    }
    // Since each size is resolved by itself, preferred can come out lower: a minimum of 80 with a
    // preferred 50 is raised to 80.
    sizes.preferred = std::max(sizes.min, sizes.preferred);
    return sizes;
}

}  // namespace engine
