#pragma once
// Common alpha and input switches for a UI subtree. Groups multiply down the tree until one ignores its parents.
// An alpha of 0 hides but does not stop pointer hits; blocksRaycasts false lets hits pass through the subtree.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;  // false lets pointer hits through the subtree

    // False disables the selectables below.
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);
    // Moves on whenever any group's interactable or ignoreParentGroups changes: with the branch version of the
    // tree a selectable is in, it tells whether the groups over it may answer differently now.
    static std::uint64_t interactionVersion() { return s_InteractionVersion; }

    // The groups over `object`, its own first, then its parent's and so on up to the root.
    static std::vector<Ref<CanvasGroup>> GroupsOver(const Object& object);
    // Whether groups found by GroupsOver let the selectables below them be used.
    static bool AllowInteraction(const std::vector<Ref<CanvasGroup>>& groupsOver);

private:
    static inline std::uint64_t s_InteractionVersion = 0;
    bool m_Interactable = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace engine
