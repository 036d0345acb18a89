#pragma once
// The UI state of one world: its enabled canvases, its current event system and the layouts waiting to be
// rebuilt. Kept in the world (not in statics) so every test world starts clean.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world_system.h"

namespace engine {

class Canvas;
class EventSystem;
class LayoutGroup;
class RectTransform;

class CanvasRegistry : public WorldSystem {
public:
    static CanvasRegistry& Current();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Enabled root canvases of screen space, back to front: camera-space ones by falling plane distance, then
    // overlays by rising sorting order (ties in the order they were enabled).
    std::vector<Canvas*> ScreenCanvasesInDrawOrder() const;
    std::vector<Canvas*> WorldCanvases() const;

    void AddLayoutGroup(LayoutGroup& group);
    void RemoveLayoutGroup(LayoutGroup& group);
    void MarkLayoutForRebuild(RectTransform& layoutRoot);
    // Screen fit of every root canvas, then the pending layout rebuilds, outermost first.
    void UpdateCanvases();

    Ref<EventSystem> eventSystem;

private:
    std::vector<Ref<Canvas>> m_Canvases;
    std::vector<Ref<LayoutGroup>> m_LayoutGroups;
    std::vector<Ref<RectTransform>> m_PendingLayouts;
};

}  // namespace engine
