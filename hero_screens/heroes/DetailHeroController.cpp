/*
 * Shows the viewed hero's data by reading the player's save again on every menu event, so no copy
 * of the level or the worn pieces is kept here. A hero change refreshes name, level and slots, an
 * equip or removal only the slots, and an upgrade only the level. The slot cells must be in the
 * map before Init, which prepares each of them.
 */
#include "hero_screens/heroes/DetailHeroController.h"

#include "engine/ui/Text.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/equipment/EquipItem.h"
#include "hero_screens/upgrade/UpgradeController.h"

namespace {

const DataPlayer& player() { return DataController::Instance()->UserProfile().dataPlayer(); }

} // namespace

void DetailHeroController::Init() {
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnChangeHeroSelect, this, &DetailHeroController::OnChangeHeroSelect);
        listening_.on(*menu, menu->OnSelectEquip, this, &DetailHeroController::OnChangeEquipment);
        listening_.on(*menu, menu->OnRemoveEquip, this, &DetailHeroController::OnChangeEquipment);
        listening_.on(*menu, menu->OnUpdateHero, this, &DetailHeroController::OnUpgradeHero);
    }
    for (const auto& [slot, cell] : equipments) {
        if (EquipItem* item = cell.get()) item->InitFirst();
    }
}

void DetailHeroController::OnChangeHeroSelect(int idHero) {
    // An id without a config keeps the name already shown; level and slots are still refreshed.
    if (const Character* hero = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(idHero)) SetName(hero->Name);
    // A hero with no saved level counts as level 1.
    SetLevel(player().levelHeroes.get(idHero, 1));
    SetEquipment(idHero);
}

void DetailHeroController::SetLevel(int level) {
    if (engine::ui::Text* text = txtLevelHero.get()) text->setText(formatText(GameString::LEVEL_LV, level));
}

void DetailHeroController::SetEquipment(int idHero) {
    // Null when the hero has no equipment record; every slot then reads -1 and is reset.
    const auto* worn = player().equipSelect.find(idHero);
    for (const auto& [slot, cell] : equipments) {
        EquipItem* item = cell.get();
        if (!item) continue;
        const int id = worn ? worn->get(slot, -1) : -1;
        if (id == -1) {
            item->ResetEquiment();
        } else {
            item->InitEquip(id);
        }
    }
}

// The piece's id is not needed: all slots are redrawn for the hero being viewed, so the save must
// already hold the change when the event is raised.
void DetailHeroController::OnChangeEquipment(int) { SetEquipment(UpgradeController::IdHeroCurrent()); }

void DetailHeroController::OnUpgradeHero(int idHero) {
    SetLevel(player().levelHeroes.get(idHero, 1));
    if (engine::Object* effect = effectUpgrade.get()) effect->setActive(true);
}

void DetailHeroController::SetName(const std::string& name) {
    if (engine::ui::Text* text = txtNameHero.get()) text->setText(name);
}
