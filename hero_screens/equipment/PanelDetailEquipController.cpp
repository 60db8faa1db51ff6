/*
 * Drives the detail popup of one equipment piece: it reads the piece's record and the player's
 * saved level, pushes both to the viewer, and turns button clicks into changes to the save. Init
 * sets idEquip, equipment and priceUpgrade, which the click handlers rely on, so upgrade, select
 * and remove do nothing to the save until a piece is set. An upgrade changes the save first and
 * reads it back through InitInfoStats, so the rows show the stored level. Upgrades, selections and
 * removals are then announced on the relays of EventMainMenuManager.
 */
#include "hero_screens/equipment/PanelDetailEquipController.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameEnumConverts.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "hero_screens/equipment/PanelDetailEquipViewer.h"
#include "hero_screens/upgrade/UpgradeController.h"

#include <string>

namespace {

UserProfileController& profile() { return DataController::Instance()->UserProfile(); }
// A piece with no saved level counts as level 1.
int ownedLevel(int id) { return profile().dataPlayer().levelEquips.get(id, 1); }

// Takes the relay as a pointer to member so that its callers share one null check; without a menu
// manager the message is dropped.
void announce(engine::Relay<int> EventMainMenuManager::*relay, int id) {
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) (menu->*relay).dispatch(id);
}

} // namespace

void PanelDetailEquipController::InitFirst() {
    AbsController::InitFirst();
    detailEquipViewer = getComponent<PanelDetailEquipViewer>();
    if (PanelDetailEquipViewer* viewer = detailEquipViewer.get()) viewer->InitFirst(*this);
}

void PanelDetailEquipController::Init(int id) {
    const Equipment* record = GameDatabase::Instance().equipConfigManager.GetEquipmentByID(id);
    if (!record) {
        engine::Log::warning("equipment ", id, " is not in the database; its detail does not open");
        return;
    }
    // Set before the virtual Init runs, so an override finds equipment already pointing at the new
    // record.
    equipment = record;
    Init(*record);
}

// Keeps the record's address, not a copy, so the record has to outlive its use here.
void PanelDetailEquipController::Init(const Equipment& record) {
    idEquip = record.ID;
    equipment = &record;
    InitInfoCommond(record);
    InitInfoStats(record);
    if (PanelDetailEquipViewer* viewer = detailEquipViewer.get()) viewer->SetStateUpgrade(!IsMaxUpgrade());
}

void PanelDetailEquipController::InitInfoCommond(const Equipment& record) {
    PanelDetailEquipViewer* viewer = detailEquipViewer.get();
    if (!viewer) return;
    viewer->SetNameEquip(record.Name);
    viewer->SetRarity(record.Rarity);
    viewer->SetIconEquip(record.icon);
}

void PanelDetailEquipController::InitInfoStats(const Equipment& record) {
    const int level = ownedLevel(record.ID);
    const EquipmentData& data = record.GetDataLevel(level);
    // Stored before the viewer check, because OnClickUpgrade charges this amount whether or not a
    // viewer exists.
    priceUpgrade = data.PriceUpgrade;
    PanelDetailEquipViewer* viewer = detailEquipViewer.get();
    if (!viewer) return;
    viewer->SetLevelEquip(level);
    viewer->SetInfoStats(TYPE_UPGRADE::HP, static_cast<float>(data.HPBonus), record.HPUp);
    viewer->SetInfoStats(TYPE_UPGRADE::DAMAGE, static_cast<float>(data.DamBonus), record.DamUp);
    viewer->SetInfoStats(TYPE_UPGRADE::DEFENSE, static_cast<float>(data.DefBonus), record.DefUp);
    // The record's critical is in percent points; the row shows a fraction as percent.
    viewer->SetInfoStats(TYPE_UPGRADE::CRITICAL, data.CritBonus / 100.f, record.CritUp / 100.f);
    viewer->SetPriceUpgrade(priceUpgrade);
}

bool PanelDetailEquipController::IsMaxUpgrade() const {
    return ownedLevel(idEquip) >= GameConst::Equipment::LEVEL_EQUIPMENT_MAX;
}

void PanelDetailEquipController::OnClickUpgrade() {
    if (!equipment) return;
    // Holding exactly the price is enough: 500 coins pay a price of 500, while 499 open the coin
    // shop popup and leave the save alone.
    if (profile().dataPlayer().coin < priceUpgrade) {
        Context::ShowPopupOpenShopCoin();
        AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::UPGRADE_SKILL_EQUIPMENT);
    const int price = priceUpgrade;
    // Read before UpdateLevelEquip runs, so the analytics entry can report level + 1: a piece at
    // level 4 is logged as 5.
    const int level = ownedLevel(idEquip);
    // The payment, the new level and the quest count are saved whole or not at all.
    engine::Prefs::Group saved(engine::Prefs::instance());
    // The group opened above lives until the function returns, so the quest update at the bottom
    // still falls inside it.
    profile().UpdateCoin(-price);
    profile().UpdateLevelEquip(idEquip);
    GameAnalytics::LogSpentCoin("upgrade_equipment_" + std::to_string(idEquip), price);
    if (PanelDetailEquipViewer* viewer = detailEquipViewer.get()) viewer->ShowEffectUpgrade(equipment->Rarity);
    GameAnalytics::LogUpgrade("equipment", idEquip, level + 1, price);
    // Has to follow UpdateLevelEquip: it reads the saved level again and also replaces
    // priceUpgrade, so the next click pays the new level's price.
    InitInfoStats(*equipment);
    announce(&EventMainMenuManager::OnUpgradeEquip, idEquip);
    if (IsMaxUpgrade()) {
        if (PanelDetailEquipViewer* viewer = detailEquipViewer.get()) viewer->SetStateUpgrade(false);
    }
    // An equipment type with no entry in the table gives null and counts toward no quest.
    if (const TYPE_DAILY_QUEST* quest = GameEnumConverts::CONVERT_EQUIP_TO_DAILY_QUEST.find(equipment->Type)) {
        IDailyQuestSink::Current().UpdateQuestDaily(*quest, 1);
    }
}

void PanelDetailEquipController::OnClickSelect() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (!equipment) return;
    profile().UpdateEquipSelected(UpgradeController::IdHeroCurrent(), equipment->Type, idEquip);
    announce(&EventMainMenuManager::OnSelectEquip, idEquip);
    SetActivePanel(false);
}

void PanelDetailEquipController::OnClickRemove() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (!equipment) return;
    // The -1 is stored where OnClickSelect stores an equipment id. The relay still carries
    // idEquip, so listeners learn which piece came off.
    profile().UpdateEquipSelected(UpgradeController::IdHeroCurrent(), equipment->Type, -1);
    announce(&EventMainMenuManager::OnRemoveEquip, idEquip);
    SetActivePanel(false);
}

void PanelDetailEquipController::OnClickClose() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    SetActivePanel(false);
}
