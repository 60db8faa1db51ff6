/*
 * Builds the list of pieces that can be crafted and keeps the bar of the craft in progress in step
 * with it. A filter choice goes through Fill, which asks Craftable for a fresh list and passes it
 * to the viewer. The bar is found independently of the filter, by searching the whole table for a
 * running or done craft. Relays for a started craft and for a claim lead back to
 * ShowCraftInProgress, which shows the bar on the piece found or hides it.
 */
#include "hero_screens/forge/CraftFilterController.h"

#include "engine/core/Object.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "hero_screens/forge/CraftProcessing.h"

#include <algorithm>

void CraftFilterController::InitFirst() {
    EquipmentController::InitFirst();
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        forgeListening_.on(*menu, menu->OnCraftEquipment, this, &CraftFilterController::OnCraftEquipment);
        forgeListening_.on(*menu, menu->OnCraftClaimCompleted, this, &CraftFilterController::OnCraftEnded);
    }
    // After the list's listeners: a relay calls the newest first, so the bar hides its claimed
    // piece before the list looks for a craft still running.
    if (CraftProcessing* bar = craftProcessing.get()) bar->InitFirst();
    // Saved crafts can already be running or done at setup, so the bar is settled here without
    // waiting for a relay.
    ShowCraftInProgress();
}

void CraftFilterController::Init() {
    AbsController::Init();
    OpenFilter(EQUIPMENT_TYPE::NONE);
}

void CraftFilterController::OnClickFilter(EQUIPMENT_TYPE equip) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    Fill(equip);
}

void CraftFilterController::OnClickFilterAll() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    Fill(EQUIPMENT_TYPE::NONE);
}

void CraftFilterController::Fill(EQUIPMENT_TYPE equip) {
    if (EquipmentViewer* viewer = equipmentViewer.get()) viewer->SetUpEquip(Craftable(equip), equip);
    EquipmentType = equip;
}

EquipmentList CraftFilterController::Craftable(EQUIPMENT_TYPE equip) {
    const EquipmentConfigManager& table = GameDatabase::Instance().equipConfigManager;
    // The table's result list is shared with the next call: a copy of our own.
    EquipmentList list = equip == EQUIPMENT_TYPE::NONE ? table.GetAllEquipmentOrderByRarity() : table.GetEquipment(equip);
    std::erase_if(list, [](const Equipment* e) {
        const CRAFT_STATE state = CraftState::Of(*e);
        return state == CRAFT_STATE::OWNED || state == CRAFT_STATE::RUNNING;
    });
    const int highest = DataController::Instance()->UserProfile().dataPlayer().levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 1);
    // Must be the stable version, to keep the table's order inside both halves. Given A open, B
    // locked, C open, D locked, the result is A, C, B, D; a plain partition could reorder pieces
    // within a half.
    std::stable_partition(list.begin(), list.end(), [highest](const Equipment* e) { return !CraftState::ZoneLocked(*e, highest); });
    return list;
}

const Equipment* CraftFilterController::GetEquipmentCountDown() {
    const auto& all = GameDatabase::Instance().equipConfigManager.GetAllEquipments();
    // Running is searched over the whole table before done is looked at; a single pass taking
    // either state would return whichever came first.
    if (const Equipment* running = CraftState::Running(all)) return running;
    const auto done = std::find_if(all.begin(), all.end(), [](const Equipment& e) { return CraftState::Of(e) == CRAFT_STATE::DONE; });
    // Points at the element inside `all`, not at a copy, so it is good only as long as the table's
    // storage is.
    return done == all.end() ? nullptr : &*done;
}

void CraftFilterController::ShowCraftInProgress() {
    CraftProcessing* bar = craftProcessing.get();
    if (!bar) return;
    const Equipment* shown = GetEquipmentCountDown();
    // Activity is set on both outcomes, so a bar hidden after an earlier claim comes back when
    // another craft is found.
    bar->object().setActive(shown != nullptr);
    if (shown) bar->Init(*shown);
}

void CraftFilterController::OnCraftEquipment(const Equipment&) {
    // The started piece no longer belongs in the craftable set, so the list is told as well as the
    // bar. The record itself is not needed, because the bar looks up the craft in progress again.
    OnChangeEquipment();
    ShowCraftInProgress();
}

// The id is ignored because another craft may be waiting: with 4 claimed and no longer done, and 9
// still done, the bar moves on to 9.
void CraftFilterController::OnCraftEnded(int) { ShowCraftInProgress(); }
