#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->transform().parentObject()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
