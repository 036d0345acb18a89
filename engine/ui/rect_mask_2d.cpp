/*
 * Computes a mask's clip box by transforming its four world corners and taking their bounds, so a
 * rotated rectangle gives a box larger than itself.
 */
#include "engine/ui/rect_mask_2d.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

Rect RectMask2D::ClipRect(const Matrix4& worldToTarget) const {
    const auto corners = RectTransform::On(object()).GetWorldCorners();
    Vector2 lo(worldToTarget * Vector4(corners[0], 1.0f));
    Vector2 hi = lo;
    for (const Vector3& c : corners) {
        const Vector2 p(worldToTarget * Vector4(c, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace engine
