/*
 * Handles the two side trips before a battle: opening the potion shop and paying the energy cost.
 * Both shop panels open through the main menu's event hub, and the payment either succeeds in full
 * or changes nothing.
 */
#include "lobby/levels/LevelEntry.h"

#include "engine/core/Log.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/shop/ShopController.h"

namespace {

void OpenOverAll(IndexExtraUIObject index) {
    // Without a hub the request is dropped silently.
    if (EventMainMenuManager* hub = EventMainMenuManager::instance()) {
        hub->OnClickOpenExtraPanel(static_cast<int>(index), false, true);
    }
}

} // namespace

namespace LevelEntry {

void OpenPotionShop() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The tab is chosen before the panel opens, so the shop comes up on it.
    ShopController::SetTapShop(TAP_SHOP::ITEM_PACK);
    OpenOverAll(IndexExtraUIObject::SHOP);
}

bool TakeFuel(int cost) {
    DataController* data = DataController::Instance();
    if (!data) {
        engine::Log::error("no player profile to take ", cost, " energy from; the battle does not start");
        return false;
    }
    UserProfileController& profile = data->UserProfile();
    // Holding exactly the cost is enough: 5 held for a cost of 5 leaves 0 and passes, while 4 held
    // gives -1 and brings up the offer.
    if (profile.GetQuantitySimpleData(USER_DATA_SIMPLE::FUEL) - cost < 0) {
        ConfirmBox::Setup().AddMessageYesNo(
            GameString::NOT_ENOUGH_ENEGRY_TITLE, GameString::NOT_ENOUGH_ENEGRY_CONTENT,
            [] { OpenOverAll(IndexExtraUIObject::FUEL_PACK); }, {}, GameString::GET_MORE, GameString::NO);
        return false;
    }
    profile.UpdateFuel(-cost);
    return true;
}

} // namespace LevelEntry
