/*
 * Tracks one world's canvases, layout groups and pending layout roots, and brings them up to date
 * in UpdateCanvases. Canvases are fitted first, then layout groups are checked, then the pending
 * roots are rebuilt. The lists hold refs that can go empty, so each walk tests them before use.
 */
#include "engine/ui/canvas_registry.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    // Emptied refs are cleared out on each add, so they don't pile up in a list that is rarely
    // removed from.
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(&item);
}

template <typename T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& ref) { return !ref || ref.get() == &item; });
}

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

CanvasRegistry& CanvasRegistry::Current() { return World::Current().System<CanvasRegistry>(); }

void CanvasRegistry::Add(Canvas& canvas) { AddOnce(m_Canvases, canvas); }

void CanvasRegistry::Remove(Canvas& canvas) { RemoveItem(m_Canvases, canvas); }

std::vector<Canvas*> CanvasRegistry::ScreenCanvasesInDrawOrder() const {
    std::vector<Canvas*> found;
    for (const Ref<Canvas>& ref : m_Canvases) {
        Canvas* canvas = ref.get();
        if (canvas && canvas->isActiveAndEnabled() && canvas->isScreenSpace() && canvas->isRootCanvas()) {
            found.push_back(canvas);
        }
    }
    auto key = [](const Canvas* c) {
        const bool overlay = c->renderMode == RenderMode::ScreenSpaceOverlay;
        // Pairs compare by kind first. Camera canvases at distances 100 and 50 give (0, -100) and
        // (0, -50), and an overlay of order 2 gives (1, 2), so they draw in that order.
        return std::pair<int, float>(overlay ? 1 : 0,
                                     overlay ? static_cast<float>(c->sortingOrder) : -c->planeDistance);
    };
    std::stable_sort(found.begin(), found.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
    return found;
}

std::vector<Canvas*> CanvasRegistry::WorldCanvases() const {
    std::vector<Canvas*> found;
    for (const Ref<Canvas>& ref : m_Canvases) {
        Canvas* canvas = ref.get();
        if (canvas && canvas->isActiveAndEnabled() && !canvas->isScreenSpace() && canvas->isRootCanvas()) {
            found.push_back(canvas);
        }
    }
    return found;
}

void CanvasRegistry::AddLayoutGroup(LayoutGroup& group) { AddOnce(m_LayoutGroups, group); }

void CanvasRegistry::RemoveLayoutGroup(LayoutGroup& group) { RemoveItem(m_LayoutGroups, group); }

// Marking a root that is already waiting adds nothing, so it is rebuilt once in the pass that
// takes it.
void CanvasRegistry::MarkLayoutForRebuild(RectTransform& layoutRoot) { AddOnce(m_PendingLayouts, layoutRoot); }

void CanvasRegistry::UpdateCanvases() {
    for (const Ref<Canvas>& canvas : m_Canvases) {
        if (canvas) canvas->FitToScreen();
    }
    for (const Ref<LayoutGroup>& group : m_LayoutGroups) {
        if (group && group->isActiveAndEnabled()) group->CheckForChanges();
    }
    // A rebuild may ask for more (a fitter resizing a group's parent); those run in the same pass.
    for (int pass = 0; pass < 4 && !m_PendingLayouts.empty(); ++pass) {
        // The list is taken out before the walk because a rebuild may append to the member; those
        // entries go to the next pass, and what is left after the fourth stays for the next call.
        std::vector<Ref<RectTransform>> pending = std::move(m_PendingLayouts);
        m_PendingLayouts.clear();
        // Roots inactive at this moment are dropped, not kept for later.
        std::erase_if(pending, [](const Ref<RectTransform>& r) { return !r || !r->object().activeInHierarchy(); });
        std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
            // Fewer ancestors sort first, so an outer layout is done before the ones nested in it.
            return Depth(a->transform()) < Depth(b->transform());
        });
        for (const Ref<RectTransform>& root : pending) {
            // Tested again, since an earlier rebuild in this pass may have destroyed the root.
            if (root) LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
        }
    }
}

}  // namespace engine
