#pragma once
// A camera: what part of the world is drawn, onto which part of the screen or into which render texture, and
// how the picture is cleared first. Views and projections are left-handed: the camera looks along its +Z.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/render/render_texture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    // Parallel projection: the view is 2 x orthographicSize world units high, whatever the depth.
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;         // draw order: lower first
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    Vector4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as fractions of the target, origin bottom-left
    RenderTexturePtr targetTexture;         // null: the screen
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // one bit per object layer

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, by depth (hierarchy order among equals).
    static std::vector<Camera*> allCameras();

    // The part of the target this camera draws to, in pixels: x, y, width, height (width and height at least 1).
    Vector4 pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().z); }
    int pixelHeight() const { return static_cast<int>(pixelRect().w); }
    float aspect() const;
    bool DrawsLayer(int layer) const { return (cullingMask >> layer) & 1u; }

    Matrix4 worldToCameraMatrix() const;
    Matrix4 cameraToWorldMatrix() const;
    // Clip space as GL expects it: depth from -1 at the near plane to 1 at the far plane.
    Matrix4 projectionMatrix() const;

    // Screen points are in pixels from the bottom-left of the target, viewport points in [0, 1] of this
    // camera's rect; z is the distance in front of the camera along its view direction.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

private:
    Vector2 targetSize() const;
    // Half the view's width and height at one unit of depth (perspective) or at any depth (orthographic).
    Vector2 halfExtentAtUnitDepth() const;
};

}  // namespace engine
