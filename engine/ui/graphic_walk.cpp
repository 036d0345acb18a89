#include "engine/ui/graphic_walk.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {

void GraphicWalk::Collect(Canvas& canvas, std::vector<GraphicEntry>& out, const Matrix4& worldToTarget) {
    Visit(canvas.object(), State{}, worldToTarget, out);
}

void GraphicWalk::Visit(Object& object, State state, const Matrix4& worldToTarget, std::vector<GraphicEntry>& out) {
    if (!object.activeInHierarchy()) return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        state.blocksRaycasts = group->ignoreParentGroups ? group->blocksRaycasts
                                                         : state.blocksRaycasts && group->blocksRaycasts;
    }
    bool hideOwnGraphics = false;
    const RectMask2D* mask = nullptr;
    for (const RectMask2D* m : object.GetComponents<RectMask2D>()) {
        if (!m->enabled()) continue;
        mask = m;
        if (const auto* shaped = dynamic_cast<const Mask*>(m)) hideOwnGraphics = !shaped->showMaskGraphic;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        out.push_back({graphic, state.alpha, !hideOwnGraphics, state.blocksRaycasts, state.clipped, state.clipRect});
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
