/*
 * Hands each of the three buttons to its StoneRoutes call and keeps no state of its own.
 */
#include "hero_screens/forge/PanelGetMoreStone.h"

#include "foundation/core/ui/ScreenParts.h"
#include "hero_screens/forge/StoneRoutes.h"

void PanelGetMoreStone::start() {
    ScreenParts::Wire(btnOpenChests, this, &PanelGetMoreStone::OnClickOpenChest);
    ScreenParts::Wire(btnCollectNormal, this, &PanelGetMoreStone::OnClickCollectNormal);
    ScreenParts::Wire(buttonDailyShop, this, &PanelGetMoreStone::OnClickDailyShop);
}

// Checked on each enable, not once in start, so a level won since the panel was last open can
// reveal the daily shop.
void PanelGetMoreStone::onEnable() { CheckCanGoDailyShop(); }

void PanelGetMoreStone::CheckCanGoDailyShop() { ScreenParts::Show(goDailyShop, StoneRoutes::CanGoDailyShop()); }

void PanelGetMoreStone::OnClickOpenChest() { StoneRoutes::OpenChests(); }

void PanelGetMoreStone::OnClickCollectNormal() { StoneRoutes::CollectNormal(); }

void PanelGetMoreStone::OnClickDailyShop() { StoneRoutes::DailyShop(); }
