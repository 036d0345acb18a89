#pragma once
// Moving one edge of a rectangle by its offset, the other coordinate kept: the left and bottom edges are set
// from the lower-left offset, the right and top edges inward from the upper-right one.

#include "engine/ui/rect_transform.h"

struct RectEdges {
    static void SetLeft(engine::RectTransform& rect, float left);
    static void SetRight(engine::RectTransform& rect, float right);
    static void SetTop(engine::RectTransform& rect, float top);
    static void SetBottom(engine::RectTransform& rect, float bottom);
};
