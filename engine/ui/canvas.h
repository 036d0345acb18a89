#pragma once
// The root of a UI tree. A screen-space canvas lays its tree out in screen pixels (origin bottom-left, +y up):
// its rectangle covers the screen, scaled by its CanvasScaler, so the world positions of its elements are screen
// positions. A camera-space canvas is laid out the same way and drawn before the overlays, farthest plane first.
// A world-space canvas keeps whatever rectangle and transform it is given and is drawn in the 3D scene.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic_walk.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;     // the camera of a camera-space canvas
    float planeDistance = 100.0f;  // distance of a camera-space canvas from its camera
    int sortingOrder = 0;        // overlays with a higher order draw on top

    bool isRootCanvas() const;
    bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    Canvas* rootCanvas() const;
    RectTransform& rectTransform();
    // Canvas units to screen pixels: the scaler's factor for the present screen, 1 without a scaler.
    float scaleFactor() const;

    // Fits a screen-space root canvas to the present screen (only when something changed).
    void FitToScreen();

    // Brings every canvas up to date now: screen fit, pending layout rebuilds.
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class GraphicWalk;

    GraphicWalk::Shape m_GraphicShape;
    Ref<RectTransform> m_RectTransform;
    mutable Ref<const CanvasScaler> m_Scaler;
    float m_FittedScale = 0.0f;
    Vector2 m_FittedScreen{0.0f};
};

}  // namespace engine
