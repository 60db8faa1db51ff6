/*
 * Turns button clicks into calls to the main menu's event hub, and lets a panel hide itself. Init
 * or start wires a button to its handler; the two opening handlers play the button sound and then
 * go through openOverAll.
 */
#include "lobby/widgets/GoToShopButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "lobby/shop/ShopController.h"

namespace {

void openOverAll(IndexExtraUIObject index) {
    // With no hub alive, nothing opens.
    if (EventMainMenuManager* hub = EventMainMenuManager::instance()) {
        hub->OnClickOpenExtraPanel(static_cast<int>(index), false, true);
    }
}

} // namespace

void GoToShopButton::Init() { ScreenParts::Wire(btnGotoShop, this, &GoToShopButton::OnClickGoToShop); }

void GoToShopButton::OnClickGoToShop() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The tab is set before the panel opens, so the choice is already in place when the shop
    // appears.
    ShopController::SetTapShop(tapShop);
    openOverAll(IndexExtraUIObject::SHOP);
}

void GoToFuelButton::Init() { ScreenParts::Wire(btnGotoShop, this, &GoToFuelButton::OnClickGoToShop); }

void GoToFuelButton::OnClickGoToShop() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    openOverAll(IndexExtraUIObject::FUEL_PACK);
}

void PnTop::start() { ScreenParts::Wire(btnBack, this, &PnTop::OnClickBack); }

void PnTop::OnClickBack() { object().setActive(false); }
