/*
 * Fills the forge's equipment list with the pieces whose craft state is OWNED, for one slot or for
 * all. Both filter clicks play the button sound and go through Fill, which builds the list afresh
 * and remembers the chosen slot.
 */
#include "hero_screens/forge/CraftEquipmentController.h"

#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CraftState.h"
#include "hero_screens/equipment/EquipmentViewer.h"

void CraftEquipmentController::Init() {
    AbsController::Init();
    OpenFilter(EQUIPMENT_TYPE::NONE);
}

void CraftEquipmentController::OnClickFilter(EQUIPMENT_TYPE equip) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    Fill(equip);
}

void CraftEquipmentController::OnClickFilterAll() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    Fill(EQUIPMENT_TYPE::NONE);
}

EquipmentList CraftEquipmentController::Owned(EQUIPMENT_TYPE equip) {
    const EquipmentConfigManager& table = GameDatabase::Instance().equipConfigManager;
    // The table's result list is shared with the next call: a copy of our own.
    EquipmentList list = equip == EQUIPMENT_TYPE::NONE ? table.GetAllEquipmentOrderByRarity() : table.GetEquipment(equip);
    // Erasing keeps the order of what remains, so the order the table gave survives the filter.
    std::erase_if(list, [](const Equipment* e) { return CraftState::Of(*e) != CRAFT_STATE::OWNED; });
    return list;
}

void CraftEquipmentController::Fill(EQUIPMENT_TYPE equip) {
    if (EquipmentViewer* viewer = equipmentViewer.get()) viewer->SetUpEquip(Owned(equip), equip);
    // Set even without a viewer, so the remembered filter matches the last choice.
    EquipmentType = equip;
}
