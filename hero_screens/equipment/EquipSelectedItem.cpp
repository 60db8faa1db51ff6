/*
 * Makes a worn slot's tap depend on whether idEquip is set, and empties the slot when its piece is
 * removed.
 */
#include "hero_screens/equipment/EquipSelectedItem.h"

#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"

void EquipSelectedItem::InitFirst() {
    // The base call wires the tap, upgrade and currency updates; without it only removal would be
    // heard.
    EquipItem::InitFirst();
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnRemoveEquip, this, &EquipSelectedItem::OnRemoveEquiment);
    }
}

void EquipSelectedItem::OnClickEquip() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    EventMainMenuManager* menu = EventMainMenuManager::instance();
    if (!menu) return;
    if (idEquip != 0) {
        menu->OnOpenDetailEquipSelected.dispatch(idEquip);
    } else {
        menu->OnOpenFilterEquipSelected.dispatch(EquipType);
    }
}

void EquipSelectedItem::OnRemoveEquiment(int id) {
    // Id 0 makes the next tap open the slot's filtered list.
    if (id == idEquip) idEquip = 0;
}
