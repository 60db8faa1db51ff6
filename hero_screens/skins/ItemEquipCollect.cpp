/*
 * Shows one piece of equipment a skin asks for and keeps its collected mark in step with the save.
 * InitFirst hooks up the button and the craft event, then Init can refill the same cell with
 * another id. Init takes the owned flag from the player data, and a later craft claim of the same
 * id turns the mark on without another Init.
 */
#include "hero_screens/skins/ItemEquipCollect.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"

void ItemEquipCollect::InitFirst() {
    ScreenParts::Wire(btnCraft, this, &ItemEquipCollect::OnClickCraft);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnCraftClaimCompleted, this, &ItemEquipCollect::OnCraftClaimCompleted);
    }
}

void ItemEquipCollect::Init(int id) {
    idEquip = id;
    const GameDatabase& db = GameDatabase::Instance();
    if (const Equipment* equipment = db.equipConfigManager.GetEquipmentByID(id)) {
        ScreenParts::ShowSprite(iEquip, equipment->icon);
        if (auto frame = db.dataResource.spriteRarityFrames.find(equipment->Rarity); frame != db.dataResource.spriteRarityFrames.end()) {
            ScreenParts::ShowSprite(iFrame, frame->second);
        }
    } else {
        engine::Log::warning("a skin asks for equipment ", id, ", which is not in the database");
    }
    // A piece with no entry in stateEquip counts as not collected. This runs for an id the
    // database lacks as well, so the mark follows the new id in either case.
    SetState(DataController::Instance()->UserProfile().dataPlayer().stateEquip.get(id, false));
}

void ItemEquipCollect::SetState(bool collected) {
    ScreenParts::Show(goCollected, collected);
    ScreenParts::Show(goCollect, !collected);
}

void ItemEquipCollect::OnClickCraft() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        menu->OnClickOpenExtraPanel(static_cast<int>(IndexExtraUIObject::CRAFT), false, true);
    }
}

// The event reaches each listening cell, so the id picks the one to change. With idEquip 12, a
// claim of 12 marks the cell and a claim of 15 leaves it alone.
void ItemEquipCollect::OnCraftClaimCompleted(int id) {
    if (id == idEquip) SetState(true);
}
