/*
 * Shares EquipNotify's test, so both badges agree, and repeats it after equipment upgrades as
 * well.
 */
#include "lobby/badges/EquipInventoryNotify.h"

#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/badges/EquipNotify.h"

void EquipInventoryNotify::Init() {
    AbsNotify::Init();
    ListenToGold();
    RetestOn(&EventMainMenuManager::OnUpgradeEquip);
}

bool EquipInventoryNotify::CanShow() {
    const DataController* root = dataController();
    // Without an app root there is no save to test, so the badge stays off.
    return root && EquipNotify::AnyEquipmentUpgradable(root->UserProfile().dataPlayer(), root->GameDataBase());
}
