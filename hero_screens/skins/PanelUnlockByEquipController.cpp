/*
 * Fills the equipment block of the skin detail: a caption with the number of pieces and one cell
 * for each id. InitFirst gives the list its way of making cells, so it has to run before Init,
 * which refills the list for the skin being shown.
 */
#include "hero_screens/skins/PanelUnlockByEquipController.h"

#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "hero_screens/CellTemplate.h"
#include "hero_screens/skins/ItemEquipCollect.h"

void PanelUnlockByEquipController::InitFirst() {
    if (engine::Object* content = transElementParent.get()) {
        lsEquips.init(*content, [this](engine::Object& parent) -> ItemEquipCollect& {
            ItemEquipCollect& cell = CellFromTemplate<ItemEquipCollect>(itemEquip, parent);
            // Wires the cell once, when it is made; each refill then calls only its Init.
            cell.InitFirst();
            return cell;
        });
    }
}

void PanelUnlockByEquipController::Init(const std::vector<int>& ids) {
    ScreenParts::SetText(txtAmountEquipCollect, formatText("COLLECT ALL {0} EQUIPMENT", ids.size()));
    SetUpEquipCollect(ids);
}

void PanelUnlockByEquipController::SetUpEquipCollect(const std::vector<int>& ids) {
    lsEquips.refill(static_cast<int>(ids.size()), [&ids](ItemEquipCollect& cell, int i) { cell.Init(ids[static_cast<std::size_t>(i)]); });
}
