/*
 * Projects screen points onto a rectangle's plane by intersecting it with a line. The queries
 * stack: containment asks for the local point, which asks for the world point, so a line that
 * misses the plane makes all three return false. Output parameters are written only on success, so
 * callers must check the result first.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/math/ray.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// With no canvas above, the rectangle counts as screen space. Otherwise the root canvas decides,
// not the nearest one.
bool OnScreenSpaceCanvas(const RectTransform& rect) {
    const Canvas* canvas = rect.object().GetComponentInParent<Canvas>();
    return !canvas || canvas->rootCanvas()->isScreenSpace();
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Transform& t = rect.transform();
    Vector3 origin(screenPoint, 0.0f);
    Vector3 direction = Vectors::forward;
    if (camera && !OnScreenSpaceCanvas(rect)) {
        const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint, 0.0f));
        origin = ray.origin;
        direction = ray.direction;
    }
    const Vector3 normal = t.rotation() * Vectors::back;
    const float facing = glm::dot(direction, normal);
    // Nearly parallel to the plane, the division below would blow up.
    if (std::abs(facing) < 1e-6f) return false;
    // The normal's sign cancels out here. The distance may be negative: from z 0 along +z, a plane
    // at z -5 gives -5 and still counts as reached.
    const float distance = glm::dot(t.position() - origin, normal) / facing;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = Vector2(rect.transform().InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // Both sides use pivot-origin space; the && keeps an unset point from being tested.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return camera ? Vector2(camera->WorldToScreenPoint(worldPoint)) : Vector2(worldPoint);
}

}  // namespace engine
