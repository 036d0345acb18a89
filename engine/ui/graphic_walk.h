#pragma once
// A canvas's graphics in drawing order (hierarchy order: later siblings on top), each with what the tree above
// it says: canvas-group alpha and hit blocking, and the clip rectangle of the masks above it. The draw list and
// pointer hit testing both read this one walk, so what is hit is what is seen.

#include <vector>

#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class Graphic;
class Object;

struct GraphicEntry {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;           // product of the canvas groups above
    bool visible = true;          // false for a mask graphic that is not shown
    bool blocksRaycasts = true;   // the canvas groups above let hits stop here
    bool clipped = false;
    Rect clipRect;                // world x, y (screen pixels on a screen-space canvas)
    float pixelScale = 1.0f;      // screen pixels per canvas unit
};

class GraphicWalk {
public:
    // Clip rectangles are taken into the space `worldToTarget` leads to (identity: world space).
    static void Collect(Canvas& canvas, std::vector<GraphicEntry>& out, const Matrix4& worldToTarget = Matrix4(1.0f));

private:
    struct State {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clipRect;
        float pixelScale = 1.0f;
    };
    static void Visit(Object& object, State state, const Matrix4& worldToTarget, std::vector<GraphicEntry>& out);
};

}  // namespace engine
