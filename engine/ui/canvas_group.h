#pragma once
// Common alpha and input switches for a UI subtree. Groups multiply down the tree until one ignores its parents.
// An alpha of 0 hides but does not stop pointer hits; blocksRaycasts false lets hits pass through the subtree.

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;    // false disables the selectables below
    bool blocksRaycasts = true;  // false lets pointer hits through the subtree
    bool ignoreParentGroups = false;

    // Whether the groups over `object` (itself included) let its selectables be used.
    static bool AllowsInteraction(const Object& object);
};

}  // namespace engine
