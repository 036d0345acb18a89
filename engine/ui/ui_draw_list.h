#pragma once
// What the renderer draws of the UI: one vertex and index list for every screen-space canvas, in screen pixels,
// and commands that each draw a run of indices with one texture, material and clip rectangle. Graphics that share
// those join one command wherever nothing drawn between them overlaps them, so the picture is the same as drawing
// each in hierarchy order. Triangles come in either winding, so the renderer draws them without face culling.

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

namespace engine {

class Canvas;

struct UIVertex {
    Vector2 position;  // screen pixels, origin bottom-left (a graphic's own mesh: its local space)
    Vector2 uv;        // v = 0 at the texture's first (top) row, like the glyph atlas
    Color32 color;
};

struct UIDrawCommand {
    TexturePtr texture;    // null: plain white
    MaterialPtr material;  // null: UI default
    std::uint32_t firstIndex = 0, indexCount = 0;
    bool clip = false;
    Vector4 clipRect;  // x, y, width, height in screen pixels
};

struct UIDrawList {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UIDrawCommand> commands;
    void Clear();
};

// Every enabled screen-space canvas into one list, back to front: camera-space canvases by falling plane
// distance, then overlays by rising sorting order, so overlays end on top as they should.
void BuildUIDrawList(UIDrawList& out);

// One world-space canvas, positions in the canvas's own local plane (x, y; the renderer places them with the
// canvas transform's localToWorldMatrix). Clip rectangles are in that plane too.
void BuildWorldCanvasDrawList(Canvas& canvas, UIDrawList& out);

}  // namespace engine
