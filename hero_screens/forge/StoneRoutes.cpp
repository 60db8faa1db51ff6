/*
 * Leads the player to the places that give stones. The two shops and the normal levels go through
 * Open, which asks the menu manager for an extra panel; CollectOn instead records in Context what
 * the lobby should show and loads the main menu scene.
 */
#include "hero_screens/forge/StoneRoutes.h"

#include "engine/core/Runtime.h"
#include "foundation/core/enums/EconomyConst.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ShopTab.h"
#include "foundation/save/PlayerPrefManager.h"

#include <string>

namespace {

void Open(IndexExtraUIObject index) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The sound has already played, so without a menu manager a tap is heard but opens nothing.
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnClickOpenExtraPanel(static_cast<int>(index), false, true);
}

} // namespace

namespace StoneRoutes {

bool CanGoDailyShop() {
    return GameConst::LevelIngameRequire::LEVEL_OPEN_DAILYS_SHOP < PlayerPrefManager::GetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL);
}

void OpenChests() {
    // The tab is chosen before the shop is asked to open.
    ShopTab::SetTapShop(TAP_SHOP::CHEST_PACK);
    Open(IndexExtraUIObject::SHOP);
}

void CollectNormal() { Open(IndexExtraUIObject::SELECT_LEVEL); }

void DailyShop() { Open(IndexExtraUIObject::DAILY_SHOP); }

void CollectOn(LEVEL_DIFFICULT difficult) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The level selection opens on the stored choice: the route's difficulty is stored when it
    // is open to the player, so the selection shows it.
    if (PlayerPrefManager::GetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL) >= GameConst::LEVEL_UNLOCK[difficult]) {
        // The stored choice and the one in Context are written together so that they agree.
        PlayerPrefManager::SetCurrentSelectDifficult(difficult);
        Context::difficultSelect = difficult;
    }
    // Set even when the difficulty is still locked, and before the load, so the new scene can find
    // it.
    Context::IsShowLevelPanel = true;
    engine::Runtime::current().scenes().loadAsync(std::string(GameConst::GameScene::SCENE_NAME_MAIN_MENU));
}

} // namespace StoneRoutes
