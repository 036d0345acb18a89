#include "engine/ui/graphic_walk.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GraphicWalk::Collect(Canvas& canvas, std::vector<GraphicEntry>& out, const Matrix4& worldToTarget) {
    Shape& shape = canvas.m_GraphicShape;
    Refresh(canvas, shape);
    const float pixelScale = Graphic::PixelScaleOf(&canvas);

    // Scopes come parents first, so one pass settles each from its parent's state below the mask. The states
    // live on between collections: a finger dragging over the race collects every frame.
    thread_local std::vector<State> own;
    thread_local std::vector<State> below;
    own.resize(shape.scopes.size());
    below.resize(shape.scopes.size());
    for (std::size_t i = 0; i < shape.scopes.size(); ++i) {
        const Shape::Scope& scope = shape.scopes[i];
        State state = scope.parent >= 0 ? below[static_cast<std::size_t>(scope.parent)] : State{};
        for (const Ref<CanvasGroup>& ref : scope.groups) {
            const CanvasGroup& group = *ref;
            state.alpha = group.ignoreParentGroups ? group.alpha : state.alpha * group.alpha;
            state.blocksRaycasts =
                group.ignoreParentGroups ? group.blocksRaycasts : state.blocksRaycasts && group.blocksRaycasts;
        }
        own[i] = state;
        if (const RectMask2D* mask = scope.mask.get()) {
            const Rect clip = mask->ClipRect(worldToTarget);
            state.clipRect = state.clipped ? state.clipRect.Intersect(clip) : clip;
            state.clipped = true;
        }
        below[i] = state;
    }

    for (const Shape::Item& item : shape.items) {
        const auto scope = static_cast<std::size_t>(item.scope);
        const State& state = item.scope < 0 ? State{} : item.onScopeObject ? own[scope] : below[scope];
        const Mask* shaped = item.onScopeObject ? shape.scopes[scope].shapedMask.get() : nullptr;
        out.push_back({item.graphic.get(), state.alpha, !(shaped && !shaped->showMaskGraphic), state.blocksRaycasts,
                       state.clipped, state.clipRect, pixelScale});
    }
}

void GraphicWalk::Refresh(Canvas& canvas, Shape& shape) {
    // Only the canvas's own branch matters: the race toggles objects elsewhere every frame.
    const std::uint64_t version = canvas.object().branchVersion();
    if (shape.builtAt == version) return;
    shape.scopes.clear();
    shape.items.clear();
    Visit(canvas.object(), -1, shape);
    shape.builtAt = version;
}

void GraphicWalk::Visit(Object& object, int scope, Shape& shape) {
    if (!object.activeInHierarchy()) return;
    // One pass over the components; the rectangle every UI object has is skipped without a cast.
    const std::size_t firstItem = shape.items.size();
    Shape::Scope own;
    own.parent = scope;
    for (const auto& component : object.components()) {
        if (typeid(*component) == typeid(RectTransform) || !component->enabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            shape.items.push_back({graphic, scope, false});
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            own.groups.emplace_back(group);
        } else if (auto* mask = dynamic_cast<RectMask2D*>(component.get())) {
            own.mask = mask;
            own.shapedMask = dynamic_cast<Mask*>(mask);
        }
    }
    if (!own.groups.empty() || own.mask) {
        scope = static_cast<int>(shape.scopes.size());
        shape.scopes.push_back(std::move(own));
        for (std::size_t i = firstItem; i < shape.items.size(); ++i) shape.items[i] = {shape.items[i].graphic, scope, true};
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) Visit(t.GetChild(i).object(), scope, shape);
}

}  // namespace engine
