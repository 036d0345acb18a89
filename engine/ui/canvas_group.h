#pragma once
// Common alpha and input switches for a UI subtree. Groups multiply down the tree until one ignores its parents.
// An alpha of 0 hides but does not stop pointer hits; blocksRaycasts false lets hits pass through the subtree.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;    // false disables the selectables below
    bool blocksRaycasts = true;  // false lets pointer hits through the subtree
    bool ignoreParentGroups = false;

    // The groups over `object`, its own first, then its parent's and so on up to the root.
    static std::vector<Ref<CanvasGroup>> GroupsOver(const Object& object);
    // Whether groups found by GroupsOver let the selectables below them be used.
    static bool AllowInteraction(const std::vector<Ref<CanvasGroup>>& groupsOver);
};

}  // namespace engine
