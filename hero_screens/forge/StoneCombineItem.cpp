/*
 * Makes a stone cell a catalogue entry whose tap sends its stone, paired with 1, to the menu's
 * craft-direction event.
 */
#include "hero_screens/forge/StoneCombineItem.h"

#include "engine/ui/Image.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/Stone.h"

void StoneCombineItem::InitFirst() {
    StoneItem::InitFirst();
    // Hiding the plate also hides the count text built inside it, though SetLevel still updates
    // it.
    ScreenParts::Show(panelLevel, false);
}

void StoneCombineItem::OnClickEquip() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    EventMainMenuManager* menu = EventMainMenuManager::instance();
    if (menu && stone) menu->OnClickOpenCraftDirection.dispatch(StoneInfo{stone, 1});
}
