#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"

namespace engine {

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
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace engine
