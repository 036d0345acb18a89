#include "engine/ui/graphic_walk.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GraphicWalk::Collect(Canvas& canvas, std::vector<GraphicEntry>& out, const Matrix4& worldToTarget) {
    State state;
    state.pixelScale = Graphic::PixelScaleOf(&canvas);
    Visit(canvas.object(), state, worldToTarget, out);
}

void GraphicWalk::Visit(Object& object, State state, const Matrix4& worldToTarget, std::vector<GraphicEntry>& out) {
    if (!object.activeInHierarchy()) return;
    // One pass over the components; the rectangle every UI object has is skipped without a cast.
    std::vector<Graphic*> graphics;
    bool hideOwnGraphics = false;
    const RectMask2D* mask = nullptr;
    for (const auto& component : object.components()) {
        if (typeid(*component) == typeid(RectTransform) || !component->enabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            graphics.push_back(graphic);
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocksRaycasts = group->ignoreParentGroups ? group->blocksRaycasts
                                                             : state.blocksRaycasts && group->blocksRaycasts;
        } else if (const auto* m = dynamic_cast<const RectMask2D*>(component.get())) {
            mask = m;
            if (const auto* shaped = dynamic_cast<const Mask*>(m)) hideOwnGraphics = !shaped->showMaskGraphic;
        }
    }
    for (Graphic* graphic : graphics) {
        out.push_back({graphic, state.alpha, !hideOwnGraphics, state.blocksRaycasts, state.clipped, state.clipRect,
                       state.pixelScale});
    }
    if (mask) {
        const Rect clip = mask->ClipRect(worldToTarget);
        state.clipRect = state.clipped ? state.clipRect.Intersect(clip) : clip;
        state.clipped = true;
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) Visit(t.GetChild(i).object(), state, worldToTarget, out);
}

}  // namespace engine
