/*
 * Runs an upgrade test like EquipNotify's but skips what the viewed hero wears, so it must also
 * retest when the worn set or the viewed hero changes.
 */
#include "lobby/badges/EquipToggleNotify.h"

#include "foundation/core/enums/GameConst.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/upgrade/UpgradeController.h"

void EquipToggleNotify::Init() {
    AbsNotify::Init();
    ListenToGold();
    // Crafting can add an owned piece, and putting on or taking off a piece changes which ones are
    // skipped.
    RetestOn(&EventMainMenuManager::OnCraftEquipmentNow);
    RetestOn(&EventMainMenuManager::OnCraftClaimCompleted);
    RetestOn(&EventMainMenuManager::OnSelectEquip);
    RetestOn(&EventMainMenuManager::OnRemoveEquip);
    RetestOn(&EventMainMenuManager::OnUpgradeEquip);
    RetestOn(&EventMainMenuManager::OnChangeHeroSelect);
}

bool EquipToggleNotify::CanShow() {
    const DataController* root = dataController();
    if (!root) return false;
    const DataPlayer& player = root->UserProfile().dataPlayer();
    // Null when the hero has no entry; then no piece is skipped as worn.
    const auto* worn = player.equipSelect.find(UpgradeController::IdHeroCurrent());
    for (const Equipment& equipment : root->GameDataBase().equipConfigManager.GetAllEquipments()) {
        if (!player.stateEquip.get(equipment.ID, false)) continue;
        // Compares IDs within the piece's own slot type; a slot with no entry gives -1.
        if (worn && worn->get(equipment.Type, -1) == equipment.ID) continue;
        const int level = player.levelEquips.get(equipment.ID, 1);
        if (level < GameConst::Equipment::LEVEL_EQUIPMENT_MAX && player.coin >= equipment.GetPriceUpgrade(level)) return true;
    }
    return false;
}
