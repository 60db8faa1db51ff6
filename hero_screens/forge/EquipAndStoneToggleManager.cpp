/*
 * Starts the tab bar through its base class, then initialises each listed badge whose reference
 * still resolves.
 */
#include "hero_screens/forge/EquipAndStoneToggleManager.h"

#include "foundation/core/ui/AbsNotify.h"

void EquipAndStoneToggleManager::InitFirst() {
    ToggleManager::InitFirst();
    InitNotify();
}

void EquipAndStoneToggleManager::InitNotify() {
    for (const engine::Ref<AbsNotify>& badge : notifies) {
        if (AbsNotify* notify = badge.get()) notify->Init();
    }
}
