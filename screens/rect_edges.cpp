/*
 * Sets one coordinate of a corner offset and reads the other back, so that the neighbouring edge
 * stays where it was.
 */
#include "screens/rect_edges.h"

void RectEdges::SetLeft(engine::RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.offsetMin().y});
}

void RectEdges::SetRight(engine::RectTransform& rect, float right) {
    // A right inset of 10 is stored as -10, since the upper-right offset grows outward; SetTop
    // does the same.
    rect.SetOffsetMax({-right, rect.offsetMax().y});
}

void RectEdges::SetTop(engine::RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.offsetMax().x, -top});
}

void RectEdges::SetBottom(engine::RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.offsetMin().x, bottom});
}
