#include "engine/ui/graphic_walk.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {

void GraphicWalk::Collect(Canvas& canvas, std::vector<GraphicEntry>& out, const Matrix4& worldToTarget) {
    CollectIf(canvas, out, worldToTarget, [](const State&) { return true; });
}

void GraphicWalk::CollectHitCandidates(Canvas& canvas, std::vector<GraphicEntry>& out) {
    CollectIf(canvas, out, Matrix4(1.0f), [](const State& state) { return state.blocksRaycasts; });
}

// The test on the state comes before the graphic is looked at, so the graphics left out cost no lookup.
template <typename Keep>
void GraphicWalk::CollectIf(Canvas& canvas, std::vector<GraphicEntry>& out, const Matrix4& worldToTarget, Keep keep) {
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
        if (!keep(state)) continue;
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

namespace {

// What a component is to the walk depends only on its type, so the casts run once a type rather than once a
// component at every rebuild. Keyed by the type's record: a type seen through two records is just found twice.
enum class Role : unsigned char { None, Graphic, Group, Mask };

Role RoleOf(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, Role> roles;
    const auto [it, added] = roles.try_emplace(&typeid(component), Role::None);
    if (added) {
        it->second = dynamic_cast<const Graphic*>(&component)       ? Role::Graphic
                     : dynamic_cast<const CanvasGroup*>(&component) ? Role::Group
                     : dynamic_cast<const RectMask2D*>(&component)  ? Role::Mask
                                                                    : Role::None;
    }
    return it->second;
}

}  // namespace

void GraphicWalk::Visit(Object& object, int scope, Shape& shape) {
    if (!object.activeInHierarchy()) return;
    const std::size_t firstItem = shape.items.size();
    Shape::Scope own;
    own.parent = scope;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        switch (RoleOf(*component)) {
            case Role::Graphic:
                shape.items.push_back({static_cast<Graphic*>(component.get()), scope, false});
                break;
            case Role::Group:
                own.groups.emplace_back(static_cast<CanvasGroup*>(component.get()));
                break;
            case Role::Mask:
                own.mask = static_cast<RectMask2D*>(component.get());
                own.shapedMask = dynamic_cast<Mask*>(own.mask.get());
                break;
            case Role::None:
                break;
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
