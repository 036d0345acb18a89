#pragma once
// The layout sizes of a rectangle, resolved over the layout elements on its object: the highest priority with
// an opinion wins, the larger value among equals. Preferred is never below minimum.

namespace engine {

class RectTransform;

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

class LayoutUtility {
public:
    // All three sizes along `axis` (0 horizontal, 1 vertical) in one look at the object's elements.
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    static float GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
    static float GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }
    static float GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
};

}  // namespace engine
