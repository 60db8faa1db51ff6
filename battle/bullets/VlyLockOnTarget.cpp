/*
 * Searches by tag only while no target is held; with m_setTargetFromTag off, a missing target
 * simply stays null.
 */
#include "battle/bullets/VlyLockOnTarget.h"

#include "battle/bullets/VlyUtil.h"
#include "engine/core/Transform.h"

engine::Object* VlyLockOnTarget::FindTarget() {
    if (!m_targetTransform && m_setTargetFromTag) {
        if (engine::Transform* found = VlyUtil::GetTransformFromTagName(m_targetTagName)) {
            m_targetTransform = &found->object();
        }
    }
    return m_targetTransform.get();
}
