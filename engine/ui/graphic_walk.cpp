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

class GraphicWalk::Clips {
public:
    struct Clip {
        bool clipped = false;
        Rect rect;
    };

    Clips(const Shape& shape, const Matrix4& worldToTarget) : m_Shape(shape), m_WorldToTarget(worldToTarget) {
        m_Clips.resize(shape.scopes.size());
        m_Settled.assign(shape.scopes.size(), false);
    }

    // The clip of what lies below `scope` (-1: outside every scope, unclipped).
    const Clip& Below(int scope) {
        static const Clip none{};
        if (scope < 0) return none;
        const auto index = static_cast<std::size_t>(scope);
        Clip& clip = m_Clips[index];
        if (m_Settled[index]) return clip;
        const Shape::Scope& owner = m_Shape.scopes[index];
        clip = Below(owner.parent);
        if (const RectMask2D* mask = owner.mask.get()) {
            const Rect own = mask->ClipRect(m_WorldToTarget);
            clip.rect = clip.clipped ? clip.rect.Intersect(own) : own;
            clip.clipped = true;
        }
        m_Settled[index] = true;
        return clip;
    }

private:
    const Shape& m_Shape;
    const Matrix4& m_WorldToTarget;
    // Kept between collections for their room.
    static thread_local std::vector<Clip> m_Clips;
    static thread_local std::vector<bool> m_Settled;
};

thread_local std::vector<GraphicWalk::Clips::Clip> GraphicWalk::Clips::m_Clips;
thread_local std::vector<bool> GraphicWalk::Clips::m_Settled;

// The test on the state comes before the graphic is looked at, so the graphics left out cost no lookup. The
// groups alone settle what is kept; the clip rectangles and the pixel scale cost far more and are worked out only
// for the graphics kept: a hit test keeps few of them, often none.
template <typename Keep>
void GraphicWalk::CollectIf(Canvas& canvas, std::vector<GraphicEntry>& out, const Matrix4& worldToTarget, Keep keep) {
    Shape& shape = canvas.m_GraphicShape;
    Refresh(canvas, shape);

    // Scopes come parents first, so one pass settles each from its parent's state. The states live on between
    // collections: a finger dragging over the race collects every frame.
    thread_local std::vector<State> states;
    states.resize(shape.scopes.size());
    for (std::size_t i = 0; i < shape.scopes.size(); ++i) {
        const Shape::Scope& scope = shape.scopes[i];
        State state = scope.parent >= 0 ? states[static_cast<std::size_t>(scope.parent)] : State{};
        for (const Ref<CanvasGroup>& ref : scope.groups) {
            const CanvasGroup& group = *ref;
            const bool ignoreParents = group.ignoreParentGroups();
            state.alpha = ignoreParents ? group.alpha : state.alpha * group.alpha;
            state.blocksRaycasts = ignoreParents ? group.blocksRaycasts : state.blocksRaycasts && group.blocksRaycasts;
        }
        states[i] = state;
    }
    Clips clips(shape, worldToTarget);
    float pixelScale = -1.0f;

    for (const Shape::Run& run : shape.runs) {
        const Shape::Item& first = shape.items[static_cast<std::size_t>(run.first)];
        const auto scope = static_cast<std::size_t>(first.scope);
        static const State outside{};
        const State& state = first.scope < 0 ? outside : states[scope];
        if (!keep(state)) continue;
        // A graphic on a mask's own object is not clipped by that mask, only by the ones above.
        const int clippedBy = first.scope < 0 ? -1 : first.onScopeObject ? shape.scopes[scope].parent : first.scope;
        const Clips::Clip& clip = clips.Below(clippedBy);
        if (pixelScale < 0.0f) pixelScale = Graphic::PixelScaleOf(&canvas);
        const Mask* shaped = first.onScopeObject ? shape.scopes[scope].shapedMask.get() : nullptr;
        const bool visible = !(shaped && !shaped->showMaskGraphic);
        for (int i = run.first; i < run.end; ++i) {
            out.push_back({shape.items[static_cast<std::size_t>(i)].graphic.get(), state.alpha, visible,
                           state.blocksRaycasts, clip.clipped, clip.rect, pixelScale});
        }
    }
}

void GraphicWalk::FindRuns(Shape& shape) {
    shape.runs.clear();
    for (int i = 0; i < static_cast<int>(shape.items.size()); ++i) {
        const Shape::Item& item = shape.items[static_cast<std::size_t>(i)];
        if (!shape.runs.empty()) {
            const Shape::Item& last = shape.items[static_cast<std::size_t>(shape.runs.back().first)];
            if (last.scope == item.scope && last.onScopeObject == item.onScopeObject) {
                shape.runs.back().end = i + 1;
                continue;
            }
        }
        shape.runs.push_back({i, i + 1});
    }
}

void GraphicWalk::Refresh(Canvas& canvas, Shape& shape) {
    // Only the canvas's own branch matters: the race toggles objects elsewhere every frame.
    Object& root = canvas.object();
    const std::uint64_t version = root.branchVersion();
    if (shape.builtAt == version) return;
    Shape next;
    next.nodes.reserve(shape.nodes.size());
    next.items.reserve(shape.items.size());
    next.scopes.reserve(shape.scopes.size());
    const bool rootWalked = !shape.nodes.empty() && shape.nodes.front().object == root.handleId();
    Visit(root, -1, shape, rootWalked ? 0 : -1, next);
    FindRuns(next);
    next.builtAt = version;
    shape = std::move(next);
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

// Children keep their order, so the search goes on from the last one found.
int GraphicWalk::FindChild(const Shape& old, int from, int end, HandleId id) {
    for (int child = from; child < end; child = old.nodes[static_cast<std::size_t>(child)].end) {
        if (old.nodes[static_cast<std::size_t>(child)].object == id) return child;
    }
    return -1;
}

void GraphicWalk::Visit(Object& object, int scope, const Shape& old, int oldNode, Shape& shape) {
    const std::uint64_t version = object.branchVersion();
    if (oldNode >= 0 && old.nodes[static_cast<std::size_t>(oldNode)].version == version) {
        CopyBranch(old, oldNode, scope, shape);
        return;
    }
    const std::size_t node = shape.nodes.size();
    shape.nodes.push_back({object.handleId(), version, 0, static_cast<int>(shape.items.size()), 0,
                           static_cast<int>(shape.scopes.size()), 0});
    if (object.activeInHierarchy()) {
        VisitComponents(object, scope, shape);
        int oldChild = oldNode + 1;
        const int oldEnd = oldNode >= 0 ? old.nodes[static_cast<std::size_t>(oldNode)].end : 0;
        const Transform& t = object.transform();
        for (int i = 0; i < t.childCount(); ++i) {
            Object& child = t.GetChild(i).object();
            const int match = oldNode >= 0 ? FindChild(old, oldChild, oldEnd, child.handleId()) : -1;
            if (match >= 0) oldChild = old.nodes[static_cast<std::size_t>(match)].end;
            Visit(child, scope, old, match, shape);
        }
    }
    Shape::Node& walked = shape.nodes[node];
    walked.end = static_cast<int>(shape.nodes.size());
    walked.endItem = static_cast<int>(shape.items.size());
    walked.endScope = static_cast<int>(shape.scopes.size());
}

// The object's graphics join the items; its groups and mask make it a scope, which becomes `scope` for what is
// below it.
void GraphicWalk::VisitComponents(Object& object, int& scope, Shape& shape) {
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
    if (own.groups.empty() && !own.mask) return;
    scope = static_cast<int>(shape.scopes.size());
    shape.scopes.push_back(std::move(own));
    for (std::size_t i = firstItem; i < shape.items.size(); ++i) shape.items[i] = {shape.items[i].graphic, scope, true};
}

// Inside the branch, scope numbers move by where its scopes now start; a reference to a scope above the branch was
// to the scope its walk began in, which is `scope` now (the groups above may have changed, the branch did not).
void GraphicWalk::CopyBranch(const Shape& old, int oldNode, int scope, Shape& shape) {
    const Shape::Node& from = old.nodes[static_cast<std::size_t>(oldNode)];
    const int nodeShift = static_cast<int>(shape.nodes.size()) - oldNode;
    const int itemShift = static_cast<int>(shape.items.size()) - from.firstItem;
    const int scopeShift = static_cast<int>(shape.scopes.size()) - from.firstScope;
    auto moved = [&](int oldScope) { return oldScope >= from.firstScope ? oldScope + scopeShift : scope; };
    for (int i = oldNode; i < from.end; ++i) {
        Shape::Node node = old.nodes[static_cast<std::size_t>(i)];
        node.end += nodeShift;
        node.firstItem += itemShift;
        node.endItem += itemShift;
        node.firstScope += scopeShift;
        node.endScope += scopeShift;
        shape.nodes.push_back(node);
    }
    for (int i = from.firstScope; i < from.endScope; ++i) {
        Shape::Scope copy = old.scopes[static_cast<std::size_t>(i)];
        copy.parent = moved(copy.parent);
        shape.scopes.push_back(std::move(copy));
    }
    for (int i = from.firstItem; i < from.endItem; ++i) {
        Shape::Item item = old.items[static_cast<std::size_t>(i)];
        item.scope = moved(item.scope);
        shape.items.push_back(item);
    }
}

}  // namespace engine
