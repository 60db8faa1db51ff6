/*
 * Keeps an offer's slot, type, rarity and item id on its cell and hands them to
 * DailyShopController when the player presses buy or information. InitFirst must run before the
 * first press, as it sets the slot and the owner.
 */
#include "lobby/dailyshop/AbsDailyShopElement.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/core/ui/ScreenParts.h"
#include "lobby/dailyshop/DailyShopController.h"

void AbsDailyShopElement::InitFirst(int cell, DailyShopController& owner) {
    index = cell;
    controller = &owner;
    ScreenParts::Wire(btnClaim, this, &AbsDailyShopElement::OnClickClaim);
}

// Sends the id the cell shows, which ClaimShop compares with the saved offer to refuse an outdated
// cell.
void AbsDailyShopElement::OnClickClaim() {
    if (DailyShopController* owner = controller.get()) owner->ClaimShop(index, typeDailyshop, rarity, idShop);
}

void AbsDailyShopElement::SetStatePurchare(bool bought) {
    ScreenParts::Show(go_Purchare1, bought);
    ScreenParts::Show(go_Purchare2, bought);
    if (engine::ui::Button* buy = btnClaim.get()) buy->setInteractable(!bought);
}

void EquipDailyShopElement::InitFirst(int cell, DailyShopController& owner) {
    AbsDailyShopElement::InitFirst(cell, owner);
    ScreenParts::Wire(btnInfo, this, &EquipDailyShopElement::OnClickInfo);
}

void EquipDailyShopElement::OnClickInfo() {
    if (DailyShopController* owner = controller.get()) owner->OnClickInfoEquip(idShop);
}
