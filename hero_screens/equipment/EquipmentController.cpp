/*
 * Decides which owned pieces the list shows and hands them to the viewer on the same object. A
 * filter tap goes from the viewer to this controller, which builds the list and passes it back
 * through SetUpEquip. EquipmentType remembers the last filter, so that equip, removal, crafting
 * and hero change events can rebuild the same view. Removing, auto-equipping and opening other
 * panels are passed on through the profile and events.
 */
#include "hero_screens/equipment/EquipmentController.h"

#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "hero_screens/upgrade/UpgradeController.h"

#include <algorithm>

namespace {

UserProfileController& profile() { return DataController::Instance()->UserProfile(); }

// Returns -1 both when the hero has no saved selection at all and when this slot is bare.
int wornBy(int idHero, EQUIPMENT_TYPE slot) {
    const DataPlayer& player = profile().dataPlayer();
    const auto* worn = player.equipSelect.find(idHero);
    return worn ? worn->get(slot, -1) : -1;
}

void openExtraPanel(IndexExtraUIObject index) {
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        menu->OnClickOpenExtraPanel(static_cast<int>(index), false, true);
    }
}

using ChangeById = void (EquipmentController::*)(int);
using ChangeByRecord = void (EquipmentController::*)(const Equipment&);

} // namespace

void EquipmentController::InitFirst() {
    AbsController::InitFirst();
    equipmentViewer = getComponent<EquipmentViewer>();
    // The viewer is given this controller before the events are hooked up, so its buttons and
    // filters have a target.
    if (EquipmentViewer* viewer = equipmentViewer.get()) viewer->InitFirst(*this);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        // OnChangeEquipment is overloaded; the typed pointer picks the version that matches an
        // event carrying an id.
        const ChangeById byId = &EquipmentController::OnChangeEquipment;
        listening_.on(*menu, menu->OnSelectEquip, this, byId);
        listening_.on(*menu, menu->OnRemoveEquip, this, byId);
        listening_.on(*menu, menu->OnCraftClaimCompleted, this, byId);
        listening_.on(*menu, menu->OnChangeHeroSelect, this, byId);
        listening_.on(*menu, menu->OnCraftEquipmentNow, this, static_cast<ChangeByRecord>(&EquipmentController::OnChangeEquipment));
    }
}

EquipmentList EquipmentController::OwnedForViewedHero(EQUIPMENT_TYPE equip) {
    const EquipmentConfigManager& table = GameDatabase::Instance().equipConfigManager;
    // The table's result list is shared with the next call: a copy of our own.
    EquipmentList list = equip == EQUIPMENT_TYPE::NONE ? table.GetAllEquipmentOrderByRarity() : table.GetEquipment(equip);
    const int hero = UpgradeController::IdHeroCurrent();
    for (EQUIPMENT_TYPE slot : kEquipmentSlots) {
        // With a slot filter only that slot's worn piece is looked up; with NONE each slot is
        // checked in turn.
        if (equip != EQUIPMENT_TYPE::NONE && slot != equip) continue;
        const int worn = wornBy(hero, slot);
        if (worn == -1) continue;
        // Searches from the back and removes a single entry, so the order of the rest is kept.
        if (auto it = std::find_if(list.rbegin(), list.rend(), [worn](const Equipment* e) { return e->ID == worn; });
            it != list.rend()) {
            // A reverse iterator's base is one place past its element. For a match on the last of
            // three entries, next(it).base() is index 2, the match itself.
            list.erase(std::next(it).base());
        }
    }
    const DataPlayer& player = profile().dataPlayer();
    // The table lists pieces the player may not have; one with no saved state counts as not owned.
    std::erase_if(list, [&player](const Equipment* e) { return !player.stateEquip.get(e->ID, false); });
    return list;
}

void EquipmentController::OnClickFilter(EQUIPMENT_TYPE equip) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (EquipmentViewer* viewer = equipmentViewer.get()) viewer->SetUpEquip(OwnedForViewedHero(equip), equip);
    // Stored so that OnChangeEquipment can repeat this filter later.
    EquipmentType = equip;
}

void EquipmentController::OnClickFilterAll() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (EquipmentViewer* viewer = equipmentViewer.get()) {
        viewer->SetUpEquip(OwnedForViewedHero(EQUIPMENT_TYPE::NONE), EQUIPMENT_TYPE::NONE);
    }
    EquipmentType = EQUIPMENT_TYPE::NONE;
}

void EquipmentController::OnChangeEquipment(int) { OnChangeEquipment(); }
void EquipmentController::OnChangeEquipment(const Equipment&) { OnChangeEquipment(); }

// Calls the controller's own handlers and not the viewer's, as the filter stays the same and its
// buttons need no new styling.
void EquipmentController::OnChangeEquipment() {
    if (EquipmentType == EQUIPMENT_TYPE::NONE) {
        OnClickFilterAll();
    } else {
        OnClickFilter(EquipmentType);
    }
}

void EquipmentController::OpenFilter(EQUIPMENT_TYPE equipType) {
    EquipmentViewer* viewer = equipmentViewer.get();
    if (!viewer) return;
    if (equipType == EQUIPMENT_TYPE::NONE) {
        // The viewer's handler calls back into OnClickFilterAll here, so the list is filled and
        // the buttons are styled in one go.
        viewer->OnClickFilterAll();
    } else {
        viewer->OnClickFilter(equipType);
    }
}

void EquipmentController::OnRemoveAll() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    const int hero = UpgradeController::IdHeroCurrent();
    engine::Prefs::Group saved(engine::Prefs::instance());
    for (EQUIPMENT_TYPE slot : kEquipmentSlots) {
        const int worn = wornBy(hero, slot);
        if (worn == -1) continue;
        // Saved before the event goes out: this controller rebuilds its list on OnRemoveEquip by
        // reading the profile, so the piece must already be off for it to come back into the list.
        profile().UpdateEquipSelected(hero, slot, -1);
        if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnRemoveEquip.dispatch(worn);
    }
}

void EquipmentController::OnAutoEquip() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // Only announces the request; the choice of pieces is left to whoever listens for the event.
    EventDispatcher::Instance().PostEvent(EventID::ON_AUTO_EQUIP);
}

void EquipmentController::OnClickShop() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    openExtraPanel(IndexExtraUIObject::DAILY_SHOP);
}

void EquipmentController::OnClickCraft() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    openExtraPanel(IndexExtraUIObject::CRAFT);
}
