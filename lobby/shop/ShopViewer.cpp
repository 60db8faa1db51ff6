/*
 * Passes the shop's tables on to its cells and sets which tab is lit. InitConstant has to come
 * first: it stores the controller that the pack methods dereference, wires the tabs and sets the
 * flag Init waits for. The pack methods then pair row i of a table with cell i of the view. Init
 * lights a tab through its toggle, and the toggle's own listener shows the panel and stores the
 * tab.
 */
#include "lobby/shop/ShopViewer.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/data/ShopRecords.h"
#include "lobby/shop/ShopController.h"
#include "lobby/shop/ShopOneOptionElements.h"
#include "lobby/shop/ShopTwoOptionElements.h"
#include "lobby/shop/ToggleShop.h"

namespace {

// The cell of record i, or null (logged) when the view has fewer cells than the table.
template <typename Cell>
Cell* CellFor(const std::vector<engine::Ref<Cell>>& cells, std::size_t i, const char* what) {
    // With 3 cells and 4 rows, i = 3 gives null: the row is logged and skipped by the callers, and
    // the rows before it keep their cells. An empty slot in the list counts as a missing cell too.
    Cell* cell = i < cells.size() ? cells[i].get() : nullptr;
    if (!cell) engine::Log::warning("the shop has no cell for ", what, " ", i);
    return cell;
}

} // namespace

void ShopViewer::InitConstant(ShopController& shop) {
    controller = &shop;
    for (const auto& toggle : lsToggles) {
        if (ToggleShop* t = toggle.get()) t->InitFirst();
    }
    isInit = true;
}

void ShopViewer::Init(TAP_SHOP tapShop) {
    if (!isInit) return;
    // Off comes before on because ToggleShop::OnClickTap stores its tab on either change, so the
    // requested toggle has to change last for its tab to stay stored. A tab that was already on
    // also goes off and on again, which runs its listener anew.
    for (const auto& toggle : lsToggles) {
        if (engine::ui::Toggle* t = toggle ? toggle->btnTap.get() : nullptr) t->setIsOn(false);
    }
    for (const auto& toggle : lsToggles) {
        if (ToggleShop* t = toggle.get(); t && t->tapShop == tapShop) {
            if (engine::ui::Toggle* on = t->btnTap.get()) on->setIsOn(true);
        }
    }
}

void ShopViewer::InitFirstGoldPack(const std::vector<ShopCoin>& packs) {
    for (std::size_t i = 0; i < packs.size(); ++i) {
        if (auto* cell = CellFor(lsGoldPacks, i, "gold pack")) {
            cell->InitFirst(static_cast<int>(i), packs[i].ID, *controller, packs[i].Name, packs[i].Amount,
                            std::to_string(packs[i].Price));
        }
    }
}

void ShopViewer::InitGoldPack() {
    // Walks the cells and not the packs, so a cell without a pack gets its Init as well.
    for (const auto& cell : lsGoldPacks) {
        if (auto* c = cell.get()) c->Init();
    }
}

void ShopViewer::InitChestPack(const std::vector<ShopChest>& offers) {
    for (std::size_t i = 0; i < offers.size(); ++i) {
        if (auto* cell = CellFor(lsChestPacks, i, "chest offer")) {
            cell->Init(offers[i].ID, *controller, offers[i].Name, offers[i].Amount, offers[i].Price);
        }
    }
}

void ShopViewer::InitItemPack(const std::vector<ShopItem>& packs) {
    for (std::size_t i = 0; i < packs.size(); ++i) {
        if (auto* cell = CellFor(lsItemPacks, i, "potion pack")) {
            cell->Init(packs[i].ID, *controller, packs[i].Name, packs[i].Amount, packs[i].Price);
        }
    }
}

engine::Vec3 ShopViewer::GetTranformGoldPack(int index) const {
    const auto i = static_cast<std::size_t>(index);
    // A negative index, one past the end and an empty slot all pass null on, with this view as the
    // other argument.
    const bool shown = index >= 0 && i < lsGoldPacks.size() && lsGoldPacks[i];
    return RewardFlyIn::PointOf(shown ? &lsGoldPacks[i]->object() : nullptr, *this);
}

// The first lit toggle in list order answers; with none on, the controller's own tab does.
TAP_SHOP ShopViewer::shownTab() const {
    for (const auto& toggle : lsToggles) {
        if (const ToggleShop* t = toggle.get(); t && t->btnTap && t->btnTap->isOn()) return t->tapShop;
    }
    return ShopController::TapShop();
}
