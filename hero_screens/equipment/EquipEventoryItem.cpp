/*
 * Plays the button sound and sends out the cell's item id; with no event manager, only the sound
 * remains.
 */
#include "hero_screens/equipment/EquipEventoryItem.h"

#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"

void EquipEventoryItem::OnClickEquip() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnOpenDetailEquipEventory.dispatch(idEquip);
}
