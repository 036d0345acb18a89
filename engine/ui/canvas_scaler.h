#pragma once
// How a canvas's units map to screen pixels. The game is laid out for a portrait 1080 x 1920 screen; on other
// screens the canvas scales by a blend of the width and height ratios (in log space, so a screen twice as wide
// and half as high keeps the scale at 1 with the even blend).

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height
    float scaleFactor = 1.0f;         // the factor of a constant pixel size
    float referencePixelsPerUnit = 100.0f;

    float ScaleFactorFor(Vector2 screenSize) const;
};

}  // namespace engine
