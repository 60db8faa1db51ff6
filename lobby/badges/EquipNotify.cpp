/*
 * Scans the equipment table against the player's save and stops at the first owned piece that can
 * be upgraded.
 */
#include "lobby/badges/EquipNotify.h"

#include "foundation/core/enums/HeroConst.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/UserProfileController.h"

void EquipNotify::Init() {
    AbsNotify::Init();
    ListenToGold();
}

bool EquipNotify::CanShow() {
    const DataController* root = dataController();
    return root && AnyEquipmentUpgradable(root->UserProfile().dataPlayer(), root->GameDataBase());
}

bool EquipNotify::AnyEquipmentUpgradable(const DataPlayer& player, const GameDatabase& database) {
    for (const Equipment& equipment : database.equipConfigManager.GetAllEquipments()) {
        if (!player.stateEquip.get(equipment.ID, false)) continue;
        // An owned piece with no stored level counts as level 1.
        const int level = player.levelEquips.get(equipment.ID, 1);
        // The level is tested first, so no price is asked for a piece at the top. Gold equal to
        // the price is enough.
        if (level < GameConst::Equipment::LEVEL_EQUIPMENT_MAX && player.coin >= equipment.GetPriceUpgrade(level)) {
            return true;
        }
    }
    return false;
}
