/*
 * Runs the button that opens a chest for keys. The label shows the keys owned against the price,
 * and a click checks the count and passes the purchase to the cell's ShopController. The count is
 * not stored here but read from the profile at each refresh, and a successful purchase raises the
 * key-change event that refreshes the label.
 */
#include "lobby/shop/AbsShopButtonKey.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/shop/ShopController.h"
#include "lobby/shop/ShopTwoOptionElements.h"

namespace {

constexpr int kKeys = GameConst::Chest::NUMBER_KEY_MAGICAL_CHEST;

// Without a DataController the count is 0, so a click ends in the not-enough-keys message.
int Keys() {
    const DataController* data = DataController::Instance();
    return data ? data->UserProfile().dataPlayer().key : 0;
}

} // namespace

void AbsShopButtonKey::start() {
    if (EventMainMenuManager* hub = EventMainMenuManager::instance()) {
        listening_.on(*hub, hub->delegateOnKeyChange, this, &AbsShopButtonKey::OnKeyChange);
    }
    if (engine::ui::Button* button = buttonKey.get()) button->onClick.add(this, &AbsShopButtonKey::OnClickBuy);
}

// Fills the label at each enable, without waiting for a key-change event.
void AbsShopButtonKey::onEnable() { OnKeyChange(); }

void AbsShopButtonKey::OnKeyChange() {
    if (engine::ui::Text* text = textKey.get()) text->setText(std::to_string(Keys()) + "/" + std::to_string(kKeys));
}

void AbsShopButtonKey::OnClickBuy() {
    if (Keys() < kKeys) {
        ConfirmBox::Setup().AddMessageOK("NOT ENOUGH KEYS", "Using " + std::to_string(kKeys) + " keys to open this chest",
                                         {}, GameString::OK);
        return;
    }
    Quillor::Shop::ShopChestElement* cell = chestElement.get();
    ShopController* shop = cell ? cell->controller.get() : nullptr;
    // OpenChestForKeys takes the keys itself and returns false before taking any, so the event
    // below is raised only after a real change.
    if (!shop || !shop->OpenChestForKeys(cell->idPack, kKeys)) return;
    if (EventMainMenuManager* hub = EventMainMenuManager::instance()) hub->delegateOnKeyChange();
}
