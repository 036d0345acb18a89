/*
 * Finds cameras and converts points between world, viewport and screen space. Viewport x and y run
 * from 0 to 1 across pixelRect, and z carries the distance along the camera's forward axis through
 * each conversion. World to viewport goes through the view and projection matrices; the way back
 * scales halfExtentAtUnitDepth instead of inverting the projection. Both ways share aspect and the
 * same field of view limits, which keeps them inverse to each other.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/enabled_components.h"
#include "engine/input/screen.h"

namespace engine {

namespace {

constexpr float kMinimumDepth = 1e-6f;

// The latest search for the main camera; tags and enabling count as hierarchy changes, so it holds until one.
struct MainCameraSearch final : WorldSystem {
    Ref<Camera> found;
    // Starts at a value the world's version is not expected to hold, so the first call searches.
    std::uint64_t hierarchyVersion = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace

Camera* Camera::main() {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    MainCameraSearch& search = world->System<MainCameraSearch>();
    // A search that found no camera is remembered too, so a scene without a main camera is not
    // searched again on every call.
    if (search.hierarchyVersion != world->hierarchyVersion()) {
        search.found =
            FindEnabledComponent<Camera>([](const Camera& camera) { return camera.CompareTag(kMainCameraTag); });
        search.hierarchyVersion = world->hierarchyVersion();
    }
    return search.found.get();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = FindEnabledComponents<Camera>();
    // Lowest depth first; the stable sort keeps cameras of equal depth in the order they were
    // found.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Vector2 Camera::targetSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Clamps the edges rather than the size, so a rect hanging over the target is cut off: x 0.5 with
// width 0.75 on 800 pixels gives edges 400 and 800, a width of 400. Width and height are at least
// 1, so aspect and ScreenToViewportPoint cannot divide by zero.
Vector4 Camera::pixelRect() const {
    const Vector2 size = targetSize();
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f) * size.x;
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f) * size.y;
    const float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f) * size.x;
    const float y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f) * size.y;
    return {std::round(x0), std::round(y0), std::max(std::round(x1 - x0), 1.0f), std::max(std::round(y1 - y0), 1.0f)};
}

float Camera::aspect() const {
    const Vector4 pixels = pixelRect();
    return pixels.z / pixels.w;
}

Matrix4 Camera::cameraToWorldMatrix() const {
    // Scale of the camera's object must not stretch the view.
    return glm::translate(Matrix4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
}

Matrix4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Matrix4 Camera::projectionMatrix() const {
    const float nearPlane = std::max(nearClipPlane, kMinimumDepth);
    // Keeps far beyond near, since equal planes would divide by zero in the depth terms of either
    // projection.
    const float farPlane = std::max(farClipPlane, nearPlane * 1.0001f);
    if (orthographic) {
        const Vector2 half = halfExtentAtUnitDepth();
        // LH_NO means that the view looks along +z and clip depth runs from -1 to 1.
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    }
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f) * kDeg2Rad;
    return glm::perspectiveLH_NO(fov, aspect(), nearPlane, farPlane);
}

// Half the width and height of the view at distance 1. A field of view of 90 degrees with aspect 2
// gives tan(45°) = 1, so {2, 1}; an orthographic camera's half height is orthographicSize at any
// distance.
Vector2 Camera::halfExtentAtUnitDepth() const {
    const float halfHeight = orthographic ? orthographicSize
                                          : std::tan(std::clamp(fieldOfView, 0.01f, 179.0f) * kDeg2Rad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    // A point in the camera's own plane has no projection; keep it finite rather than infinite.
    const float w = std::abs(clip.w) < kMinimumDepth ? std::copysign(kMinimumDepth, clip.w) : clip.w;
    // Returns the view depth, not the clip depth, so ViewportToWorldPoint can take the result
    // back. Negative z means the point is behind the camera; in perspective its x and y are then
    // mirrored, so check z before using them.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // A perspective view widens with the distance; a parallel one does not.
    const Vector2 half = halfExtentAtUnitDepth() * (orthographic ? 1.0f : viewport.z);
    // Maps 0..1 to -1..1 around the view axis: with half {2, 1} at unit depth, viewport (1, 0.5,
    // 10) becomes view point (20, 0, 10).
    const Vector3 view{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z};
    return Vector3(cameraToWorldMatrix() * Vector4(view, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Vector4 pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.z, pixels.y + viewport.y * pixels.w, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Vector4 pixels = pixelRect();
    return {(screen.x - pixels.x) / pixels.z, (screen.y - pixels.y) / pixels.w, screen.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The caller's z is ignored, as the ray starts on the near plane. The depth floor matters in
    // perspective: at depth 0 the point would be the camera's position and leave no direction.
    const Vector3 onNearPlane = ViewportToWorldPoint({viewport.x, viewport.y, std::max(nearClipPlane, kMinimumDepth)});
    // Parallel rays all share the camera's forward direction; perspective rays fan out from its
    // position.
    if (orthographic) return Ray(onNearPlane, transform().rotation() * Vector3(0.0f, 0.0f, 1.0f));
    return Ray(onNearPlane, onNearPlane - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
