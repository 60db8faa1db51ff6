/*
 * Holds a group's settings and decides whether selectables may interact by walking from an object
 * up through the groups of its ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void CanvasGroup::setAlpha(float alpha) { alpha_ = math::clamp01(alpha); }

void CanvasGroup::onEnable() { attachUIPart(*this); }
void CanvasGroup::onDisable() { detachUIPart(*this); }

bool groupsAllowInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        const RectTransform* rt = findRectTransform(*o);
        if (!rt) continue;
        for (const CanvasGroup* group : rt->parts().groups) {
            // Checked before ignoreParentGroups, so a group that shuts out its parents can still
            // refuse interaction itself.
            if (!group->interactable()) return false;
            if (group->ignoreParentGroups()) return true;
        }
    }
    return true;
}

} // namespace engine::ui
