#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {

void CanvasGroup::setAlpha(float alpha) { alpha_ = math::clamp01(alpha); }

bool groupsAllowInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        for (CanvasGroup* group : o->getComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            if (!group->interactable()) return false;
            if (group->ignoreParentGroups()) return true;
        }
    }
    return true;
}

} // namespace engine::ui
