/*
 * Turns this tab on whenever the menu relay reports a stone filter click; the colour passed along
 * is ignored here.
 */
#include "hero_screens/forge/StoneToggle.h"

#include "foundation/core/events/EventMainMenuManager.h"

void StoneToggle::InitFirst() {
    ToggleItem::InitFirst();
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnClickFilterStone, this, &StoneToggle::OnFilterStone);
    }
}

void StoneToggle::OnFilterStone(STONE_TYPE) { SetTrue(); }
