/*
 * Works out whether the canvas groups above an object let its selectables be used. The setters
 * move a version shared by all groups, and only when a value really changes; GroupsOver collects
 * the list that AllowInteraction later judges.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"

namespace engine {

void CanvasGroup::SetInteractable(bool interactable) {
    if (m_Interactable == interactable) return;
    m_Interactable = interactable;
    ++s_InteractionVersion;
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (m_IgnoreParentGroups == ignore) return;
    m_IgnoreParentGroups = ignore;
    ++s_InteractionVersion;
}

std::vector<Ref<CanvasGroup>> CanvasGroup::GroupsOver(const Object& object) {
    std::vector<Ref<CanvasGroup>> groups;
    for (const Object* o = &object; o; o = o->transform().parentObject()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) groups.emplace_back(group);
    }
    return groups;
}

bool CanvasGroup::AllowInteraction(const std::vector<Ref<CanvasGroup>>& groupsOver) {
    for (const Ref<CanvasGroup>& ref : groupsOver) {
        const CanvasGroup* group = ref.get();
        if (!group || !group->enabled()) continue;
        if (!group->m_Interactable) return false;
        // Tested after the group's own refusal: ignoring parents spares it only the groups further
        // up.
        if (group->m_IgnoreParentGroups) return true;
    }
    return true;
}

}  // namespace engine
