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

// Graphics that share a texture, material and clip join one command, even when others lie between them in
// drawing order, as long as none of those overlaps them: a screen of labels over panels draws in two commands
// rather than one a widget. A graphic looks back for its command only this far.
constexpr std::size_t kBatchLookBack = 64;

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
        const Rect bounds = Rect::MinMax(lo, hi);
        // Wholly outside its mask: nothing to draw (long scroll lists keep most of their rows here).
        if (entry.clipped && !entry.clipRect.Overlaps(bounds)) {
            m_Out.vertices.resize(base);
            return;
        }
        Batch& batch = BatchFor(graphic, entry, bounds);
        for (std::uint32_t index : mesh.indices()) batch.indices.push_back(base + index);
    }

    // Writes the commands, each with its indices in one run.
    void Finish() {
        for (Batch& batch : m_Batches) {
            batch.command.firstIndex = static_cast<std::uint32_t>(m_Out.indices.size());
            batch.command.indexCount = static_cast<std::uint32_t>(batch.indices.size());
            m_Out.indices.insert(m_Out.indices.end(), batch.indices.begin(), batch.indices.end());
            m_Out.commands.push_back(std::move(batch.command));
        }
        m_Batches.clear();
    }

private:
    struct Batch {
        UIDrawCommand command;
        Rect bounds;               // of everything in it
        std::vector<Rect> pieces;  // the bounds of each graphic in it
        std::vector<std::uint32_t> indices;

        void Add(const Rect& piece) {
            bounds = Rect::MinMax(glm::min(bounds.min(), piece.min()), glm::max(bounds.max(), piece.max()));
            pieces.push_back(piece);
        }
        // A batch's outline grows to cover most of a screen; only its pieces tell what it truly covers.
        bool Overlaps(const Rect& piece) const {
            return bounds.Overlaps(piece) &&
                   std::any_of(pieces.begin(), pieces.end(), [&](const Rect& p) { return p.Overlaps(piece); });
        }
    };

    Batch& BatchFor(const Graphic& graphic, const GraphicEntry& entry, const Rect& bounds) {
        const Vector4 clip = entry.clipped ? Vector4(entry.clipRect.x, entry.clipRect.y, entry.clipRect.width,
                                                     entry.clipRect.height)
                                           : Vector4(0.0f);
        const UIDrawCommand command{graphic.mainTexture(), graphic.material(), 0, 0, entry.clipped, clip};
        const std::size_t stop = m_Batches.size() > kBatchLookBack ? m_Batches.size() - kBatchLookBack : 0;
        for (std::size_t i = m_Batches.size(); i-- > stop;) {
            Batch& batch = m_Batches[i];
            if (SameState(batch.command, command)) {
                batch.Add(bounds);
                return batch;
            }
            // Drawn before this graphic and under it: the graphic may not move below it.
            if (batch.Overlaps(bounds)) break;
        }
        Batch& made = m_Batches.emplace_back(Batch{command, bounds, {}, {}});
        made.pieces.push_back(bounds);
        return made;
    }

    static bool SameState(const UIDrawCommand& a, const UIDrawCommand& b) {
        return a.texture == b.texture && a.material == b.material && a.clip == b.clip && a.clipRect == b.clipRect;
    }

    UIDrawList& m_Out;
    std::vector<Batch> m_Batches;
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
    writer.Finish();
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
    writer.Finish();
}

}  // namespace engine
