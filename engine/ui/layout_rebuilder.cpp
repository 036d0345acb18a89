/*
 * Runs layout passes over a tree of rectangles and finds the root from which a pass has to start.
 * Calculation recurses through groups and lets elements work out their sizes; control then walks
 * down and lets controllers apply them. The same two walks serve both axes, with the lambda passed
 * in choosing the method to call.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/ui/canvas_registry.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

template <typename Visit>
void ForEachChildRect(RectTransform& rect, Visit&& visit) {
    const Transform& t = rect.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Object& child = t.GetChild(i).object();
        if (!child.activeInHierarchy()) continue;
        if (auto* childRect = child.GetComponent<RectTransform>()) visit(*childRect);
    }
}

// Children first: a group's sizes come from its children's.
template <typename Calculate>
void PerformLayoutCalculation(RectTransform& rect, Calculate&& calculate) {
    // Only a group derives its sizes from its children, so without one the walk stops here and
    // just this object's own elements are calculated.
    if (HasEnabledComponent<ILayoutGroup>(rect.object())) {
        ForEachChildRect(rect, [&](RectTransform& child) { PerformLayoutCalculation(child, calculate); });
    }
    for (ILayoutElement* element : EnabledComponents<ILayoutElement>(rect.object())) calculate(*element);
}

// Parents first: a group places its children in the size it was itself just given; a self-sizing controller runs
// before the group on the same object.
template <typename Control>
void PerformLayoutControl(RectTransform& rect, Control&& control) {
    const std::vector<ILayoutController*> controllers = EnabledComponents<ILayoutController>(rect.object());
    // An object without an enabled controller ends the descent, so a group further below it is not
    // reached from this root.
    if (controllers.empty()) return;
    for (ILayoutController* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) control(*c);
    }
    // The second loop takes the remaining controllers, so a group reads the size a self-sizing
    // controller has just set on the same object.
    for (ILayoutController* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) control(*c);
    }
    ForEachChildRect(rect, [&](RectTransform& child) { PerformLayoutControl(child, control); });
}

}  // namespace

// The four steps must stay in this order: each control step uses sizes from the calculation before
// it, and the vertical calculation may read widths set by the horizontal control.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    PerformLayoutCalculation(layoutRoot, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformLayoutControl(layoutRoot, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformLayoutCalculation(layoutRoot, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformLayoutControl(layoutRoot, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    // The climb continues only through an unbroken chain of parents with enabled groups. For a
    // text in group B inside group A the root is A; with a plain rectangle between A and B it is
    // B.
    for (RectTransform* parent = rect.parentRect(); parent && HasEnabledComponent<ILayoutGroup>(parent->object());
         parent = parent->parentRect()) {
        root = parent;
    }
    // With no group above and no controller of its own, the rectangle has nothing to lay out, so
    // no rebuild is queued.
    if (root == &rect && !HasEnabledComponent<ILayoutController>(rect.object())) return;
    CanvasRegistry::Current().MarkLayoutForRebuild(*root);
}

}  // namespace engine
