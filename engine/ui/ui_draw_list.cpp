#include "engine/ui/ui_draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_walk.h"

namespace engine {

namespace {

std::uint8_t Scale(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel * factor, 0.0f, 255.0f)));
}

class DrawListWriter {
public:
    explicit DrawListWriter(UIDrawList& out) : m_Out(out) {}

    void Append(const GraphicEntry& entry, const Matrix4& worldToTarget) {
        if (!entry.visible) return;
        Graphic& graphic = *entry.graphic;
        const Color tint = graphic.tint();
        const float alpha = entry.alpha * tint.a;
        if (alpha <= 0.0f) return;
        if (entry.clipped && (entry.clipRect.width <= 0.0f || entry.clipRect.height <= 0.0f)) return;
        const VertexHelper& mesh = graphic.UpdateMesh(entry.pixelScale);
        if (mesh.indices().empty()) return;
        const Matrix4 toTarget = worldToTarget * graphic.transform().localToWorldMatrix();
        const auto base = static_cast<std::uint32_t>(m_Out.vertices.size());
        const bool plain = tint.r == 1.0f && tint.g == 1.0f && tint.b == 1.0f && alpha == 1.0f;
        Vector2 lo(INFINITY), hi(-INFINITY);
        for (UIVertex v : mesh.vertices()) {
            v.position = Vector2(toTarget * Vector4(v.position, 0.0f, 1.0f));
            if (!plain) {
                v.color = Color32(Scale(v.color.r, tint.r), Scale(v.color.g, tint.g), Scale(v.color.b, tint.b),
                                  Scale(v.color.a, alpha));
            }
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            m_Out.vertices.push_back(v);
        }
        // Wholly outside its mask: nothing to draw (long scroll lists keep most of their rows here).
        if (entry.clipped && !entry.clipRect.Overlaps(Rect::MinMax(lo, hi))) {
            m_Out.vertices.resize(base);
            return;
        }
        const auto first = static_cast<std::uint32_t>(m_Out.indices.size());
        for (std::uint32_t index : mesh.indices()) m_Out.indices.push_back(base + index);
        AddCommand(graphic, entry, first, static_cast<std::uint32_t>(mesh.indices().size()));
    }

private:
    void AddCommand(const Graphic& graphic, const GraphicEntry& entry, std::uint32_t first, std::uint32_t count) {
        const TexturePtr texture = graphic.mainTexture();
        const Vector4 clip = entry.clipped ? Vector4(entry.clipRect.x, entry.clipRect.y, entry.clipRect.width,
                                                     entry.clipRect.height)
                                           : Vector4(0.0f);
        if (!m_Out.commands.empty()) {
            UIDrawCommand& last = m_Out.commands.back();
            if (last.texture == texture && last.material == graphic.material() && last.clip == entry.clipped &&
                last.clipRect == clip && last.firstIndex + last.indexCount == first) {
                last.indexCount += count;
                return;
            }
        }
        m_Out.commands.push_back({texture, graphic.material(), first, count, entry.clipped, clip});
    }

    UIDrawList& m_Out;
};

// Every mesh is brought up to date before any is written: a text laid out later may grow the glyph atlas and
// move the glyphs of one laid out earlier, which then rebuilds when it is written.
void UpdateMeshes(const std::vector<GraphicEntry>& entries) {
    for (const GraphicEntry& entry : entries) {
        if (entry.visible) entry.graphic->UpdateMesh(entry.pixelScale);
    }
}

}  // namespace

void UIDrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
}

void BuildUIDrawList(UIDrawList& out) {
    out.Clear();
    Canvas::ForceUpdateCanvases();
    std::vector<std::vector<GraphicEntry>> canvases;
    for (Canvas* canvas : CanvasRegistry::Current().ScreenCanvasesInDrawOrder()) {
        GraphicWalk::Collect(*canvas, canvases.emplace_back());
        UpdateMeshes(canvases.back());
    }
    DrawListWriter writer(out);
    const Matrix4 identity(1.0f);
    for (const auto& entries : canvases) {
        for (const GraphicEntry& entry : entries) writer.Append(entry, identity);
    }
}

void BuildWorldCanvasDrawList(Canvas& canvas, UIDrawList& out) {
    out.Clear();
    Canvas::ForceUpdateCanvases();
    const Matrix4 worldToCanvas = canvas.transform().worldToLocalMatrix();
    std::vector<GraphicEntry> entries;
    GraphicWalk::Collect(canvas, entries, worldToCanvas);
    UpdateMeshes(entries);
    DrawListWriter writer(out);
    for (const GraphicEntry& entry : entries) writer.Append(entry, worldToCanvas);
}

}  // namespace engine
