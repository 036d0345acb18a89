#pragma once
// Conversions between screen points and UI rectangles. Screen-space canvases are laid out in screen pixels, so
// for a rectangle on one the camera argument is not needed and is ignored; on a world-space canvas the camera
// turns the screen point into a ray onto the rectangle's plane (null: straight along +z).

#include "engine/math/math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under the screen point, in the rectangle's local space (pivot at the
    // origin); false when the plane cannot be reached.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // Null camera: the x and y of the world point, as on an overlay canvas.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
