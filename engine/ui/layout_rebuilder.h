#pragma once
// Runs the layout system over a subtree: all widths (sizes reported bottom-up, then set top-down), then all
// heights the same way.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Queues the layout that `rect` belongs to (the outermost group above it) for the next canvas update.
    static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace engine
