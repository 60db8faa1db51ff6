/*
 * Puts the shop's slot data on screen, finding the cell by the slot's index. InitConstant comes
 * first, giving the cells their index and owner and wiring the re-draw button; after that the
 * controller pushes offers, prices and the countdown in. Calls for a slot go through Cell, so an
 * index without a cell is ignored and callers need no check of their own.
 */
#include "lobby/dailyshop/DailyShopViewer.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/DailyShop.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/dailyshop/AbsDailyShopElement.h"
#include "lobby/dailyshop/DailyShopController.h"
#include "lobby/dailyshop/InfoEquipDailyShopController.h"

#include <algorithm>
#include <cstdio>

void DailyShopViewer::InitConstant(DailyShopController& owner) {
    controller = &owner;
    ScreenParts::Wire(btnRefresh, &owner, &DailyShopController::OnClickRefresh);
    // The list position becomes the cell's own index, which ties the cell to its slot record.
    for (std::size_t i = 0; i < listDailyShopElements.size(); ++i) {
        if (AbsDailyShopElement* cell = listDailyShopElements[i].get()) cell->InitFirst(static_cast<int>(i), owner);
    }
    if (InfoEquipDailyShopController* info = infoEquipController.get()) info->InitFirst();
}

// Gives null for a negative index, for one past the end and for a reference whose cell is gone.
AbsDailyShopElement* DailyShopViewer::Cell(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return index >= 0 && i < listDailyShopElements.size() ? listDailyShopElements[i].get() : nullptr;
}

void DailyShopViewer::SetStateDailyShop(int index, bool shown) {
    if (AbsDailyShopElement* cell = Cell(index)) cell->object().setActive(shown);
}

void DailyShopViewer::SetOffer(int index, const DailyShop& slot, int id, const std::string& icon, bool bought) {
    AbsDailyShopElement* cell = Cell(index);
    if (!cell) return;
    const DataResource& look = GameDatabase::Instance().dataResource;
    const bool gems = slot.GetTypeCurrency() == CURRENCY::GEM;
    ScreenParts::SetText(cell->txtAmount, "x" + std::to_string(slot.Amount));
    // Entry 1 is the gem's picture and entry 0 the other currency's. With fewer than two entries
    // the cell keeps the picture it had.
    if (look.lsCurrency.size() > 1) ScreenParts::ShowSprite(cell->i_typeCurrency, look.lsCurrency[gems ? 1 : 0]);
    ScreenParts::SetText(cell->txtPrice, std::to_string(slot.GetPrice()));
    cell->typeDailyshop = slot.typeShop;
    cell->rarity = slot.Rarity;
    cell->idShop = id;
    // Equipment shows its rarity by the frame, other offers by the star. The sprite table and the
    // image are chosen by the same test and must stay paired. A rarity without a sprite leaves the
    // image unchanged.
    const auto& sprites = slot.typeShop == TYPE_DAILY_SHOP::EQUIPMENT ? look.spriteRarityFrames : look.spriteRarityStar;
    auto& mark = slot.typeShop == TYPE_DAILY_SHOP::EQUIPMENT ? cell->i_Frame : cell->i_Star;
    if (auto sprite = sprites.find(slot.Rarity); sprite != sprites.end()) ScreenParts::ShowSprite(mark, sprite->second);
    ScreenParts::ShowSprite(cell->i_Icon, icon);
    cell->SetStatePurchare(bought);
}

void DailyShopViewer::SetStatePurchare(int index, bool bought) {
    if (AbsDailyShopElement* cell = Cell(index)) cell->SetStatePurchare(bought);
}

void DailyShopViewer::SetPriceRefresh(int price) { ScreenParts::SetText(txtPriceRefresh, std::to_string(price)); }

void DailyShopViewer::SetTimeCountDown(engine::TimeSpan left) {
    // Fractions of a second are cut and negative spans count as zero. For 3725 s the parts are 1,
    // 62 % 60 = 2 and 5, shown as 01:02:05.
    const long long total = std::max<long long>(0, static_cast<long long>(left.totalSeconds()));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    ScreenParts::SetText(txtTimeCountDown, text);
}

void DailyShopViewer::OpenInfoEquipment(int id) {
    InfoEquipDailyShopController* info = infoEquipController.get();
    // The popup is filled before it is activated, and an unknown id leaves it as it was.
    if (info && info->Init(id)) info->object().setActive(true);
}

void DailyShopViewer::Refresh() {
    if (InfoEquipDailyShopController* info = infoEquipController.get()) info->object().setActive(false);
}
