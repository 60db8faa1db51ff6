/*
 * Shows one stone with the ways to get more of it, and sends each button to its route. Opening
 * stores the stone's id and the number needed, fills the name, rarity and picture, and decides
 * which optional routes are visible. The combine button hands the stored pair to the forge hub and
 * closes the popup; the other routes go to StoneRoutes. InitFirst must have run first, as it wires
 * the buttons and stores the hub.
 */
#include "hero_screens/forge/CraftDirectionController.h"

#include "engine/ui/Image.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "hero_screens/forge/CraftController.h"
#include "hero_screens/forge/StoneLook.h"
#include "hero_screens/forge/StoneRoutes.h"

void CraftDirectionController::InitFirst(CraftController& hub) {
    craftController = &hub;
    ScreenParts::Wire(btnCombineStones, this, &CraftDirectionController::OnClickCombineStone);
    ScreenParts::Wire(btnOpenChests, this, &CraftDirectionController::OnClickOpenChest);
    ScreenParts::Wire(btnCollectNormal, this, &CraftDirectionController::OnClickCollectNormal);
    ScreenParts::Wire(btnCollectHard, this, &CraftDirectionController::OnClickCollectHard);
    ScreenParts::Wire(btnCollectHell, this, &CraftDirectionController::OnClickCollectHell);
    ScreenParts::Wire(btnCollectEpic, this, &CraftDirectionController::OnClickCollectEpic);
    ScreenParts::Wire(buttonDailyShop, this, &CraftDirectionController::OnClickDailyShop);
}

// Adds the combine route to the id overload's work, since the rarity is at hand here. A COMMON
// stone hides it, having no lower tier to be combined from.
void CraftDirectionController::Init(const Stone& stone, int need) {
    Init(stone.ID, need);
    ScreenParts::Show(goCombineStone, stone.Rarity != RARITY::COMMON);
}

void CraftDirectionController::Init(int id, int need) {
    // Kept for OnClickCombineStone, which runs later: opened for 3 of stone 12, the button asks
    // the hub for exactly that pair.
    idStone = id;
    stoneNeed = need;
    InitInfoStone(id);
    object().setActive(true);
    CheckCanGoDailyShop();
    AudioAssistant::Shot(TYPE_SOUND::OPEN_POP_UP);
}

void CraftDirectionController::InitInfoStone(int id) {
    const Stone* stone = GameDatabase::Instance().stoneManager.GetStoneByID(id);
    // An id the table does not hold leaves the texts and images untouched, while the rest of Init
    // goes on.
    if (!stone) return;
    const DataResource& resources = GameDatabase::Instance().dataResource;
    ScreenParts::SetText(txtNameStone, stone->Name);
    // Rarity name and colour are looked up separately, so an entry missing from one map skips only
    // its own widget.
    if (auto name = resources.stringRarityStone.find(stone->Rarity); name != resources.stringRarityStone.end()) {
        ScreenParts::SetText(txtTypeStone, name->second);
    }
    if (auto colour = resources.colorRarities.find(stone->Rarity); colour != resources.colorRarities.end()) {
        if (engine::ui::Image* tint = imageRarity.get()) tint->setColor(colour->second);
    }
    StoneLook::Show(*stone, i_Stone, imageFrame, imageStar);
}

// Asked at each opening and not once at setup, so the button follows the player's progress.
void CraftDirectionController::CheckCanGoDailyShop() { ScreenParts::Show(goDailyShop, StoneRoutes::CanGoDailyShop()); }

void CraftDirectionController::OnClickCombineStone() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The hub shows the combine tabs before this popup goes away. Without a hub the popup still
    // closes.
    if (CraftController* hub = craftController.get()) hub->OnCombineDetail(idStone, stoneNeed);
    object().setActive(false);
}

void CraftDirectionController::OnClickOpenChest() { StoneRoutes::OpenChests(); }

void CraftDirectionController::OnClickCollectNormal() { StoneRoutes::CollectNormal(); }

// Hard, hell and epic share one route that takes the difficulty; normal has a route of its own.
void CraftDirectionController::OnClickCollectHard() { StoneRoutes::CollectOn(LEVEL_DIFFICULT::HARD); }

void CraftDirectionController::OnClickCollectHell() { StoneRoutes::CollectOn(LEVEL_DIFFICULT::HELL); }

void CraftDirectionController::OnClickCollectEpic() { StoneRoutes::CollectOn(LEVEL_DIFFICULT::EPIC); }

void CraftDirectionController::OnClickDailyShop() { StoneRoutes::DailyShop(); }
