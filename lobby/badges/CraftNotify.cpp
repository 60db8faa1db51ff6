#include "lobby/badges/CraftNotify.h"

#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/DataController.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"

#include <algorithm>

namespace {

// Every material's stone is held in its quantity; a material naming no stone of the table
// cannot be covered.
bool MaterialsHeld(const DataPlayer& player, const GameDatabase& database, const Equipment& equipment) {
    return std::all_of(equipment.materials.begin(), equipment.materials.end(), [&](const EquipmentMaterial& m) {
        const Stone* stone = database.stoneManager.GetStoneByTypeAndRarity(m.type, m.rarity);
        return stone && player.stones.get(stone->ID, 0) >= m.quantity;
    });
}

} // namespace

void CraftNotify::Init() {
    AbsNotify::Init();
    if (const DataController* root = dataController()) {
        equipCountDown = CraftState::Running(root->GameDataBase().equipConfigManager.GetAllEquipments());
    }
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        menu_ = menu;
        menu->OnCraftEquipment.add(this, &CraftNotify::OnCraftEquipment);
        PlayerPrefManager::UpdateDataStone.add(this, &CraftNotify::OnStoneChanged);
    }
    // The watch of a running craft works in every scene, so a craft that ends while the
    // battle's defeat panel shows lights the forge badge there too.
    isInit = true;
}

void CraftNotify::update() {
    if (!isInit || !equipCountDown || isCompletedCountDown) return;
    // Done, or handed over by a craft-now.
    isCompletedCountDown = CraftState::Of(*equipCountDown) != CRAFT_STATE::RUNNING;
    if (isCompletedCountDown) UpdateNotify(idNotify);
}

bool CraftNotify::CanShow() {
    const DataController* root = dataController();
    return root && CraftReady(root->UserProfile().dataPlayer(), root->GameDataBase());
}

bool CraftNotify::CraftReady(const DataPlayer& player, const GameDatabase& database) {
    const EquipmentConfigManager& table = database.equipConfigManager;
    for (const Equipment& equipment : table.GetAllEquipments()) {
        if (CraftState::Of(equipment) == CRAFT_STATE::DONE) return true;
    }
    const int highest = player.levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 1);
    for (const Equipment* equipment : table.GetAllEquipmentOrderByRarity()) {
        if (CraftState::Of(*equipment) != CRAFT_STATE::IDLE) continue;
        if (!CraftState::ZoneLocked(*equipment, highest) && MaterialsHeld(player, database, *equipment)) return true;
    }
    return false;
}

void CraftNotify::OnCraftEquipment(const Equipment& equipment) {
    // The table's own record, which lasts the run, whatever the sender passed.
    const DataController* root = dataController();
    equipCountDown = root ? root->GameDataBase().equipConfigManager.GetEquipmentByID(equipment.ID) : nullptr;
    isCompletedCountDown = false;
}

void CraftNotify::OnStoneChanged(int) { SetStateShow(CanShow()); }

void CraftNotify::onDestroy() {
    AbsNotify::onDestroy();
    PlayerPrefManager::UpdateDataStone.remove(this, &CraftNotify::OnStoneChanged);
    if (EventMainMenuManager* menu = menu_.get()) menu->OnCraftEquipment.remove(this, &CraftNotify::OnCraftEquipment);
}
