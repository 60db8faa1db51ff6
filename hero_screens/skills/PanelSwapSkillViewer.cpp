/*
 * Draws the swap panel's two lists for its controller. Ready skills use a cell list that grows
 * from a prefab, while selected skills fill a fixed set of slots. InitFirst must run before the
 * lists are drawn, as it supplies the cell factory and ties the slots and buttons to the
 * controller.
 */
#include "hero_screens/skills/PanelSwapSkillViewer.h"

#include "engine/ui/Button.h"
#include "hero_screens/CellTemplate.h"
#include "hero_screens/skills/PanelSwapSkillController.h"
#include "hero_screens/skills/SkillSwapItem.h"

void PanelSwapSkillViewer::InitFirst(PanelSwapSkillController& controller) {
    swapSkillController = &controller;
    if (engine::Object* content = transElementParent.get()) {
        skillsReady.init(*content, [this](engine::Object& parent) -> SkillSwapReady& {
            SkillSwapReady& cell = CellFromTemplate<SkillSwapReady>(skillSwapPrefab, parent);
            // Reads the stored reference because cells may be made after InitFirst has returned,
            // when its parameter is gone.
            if (PanelSwapSkillController* owner = swapSkillController.get()) cell.InitFirst(*owner);
            return cell;
        });
    }
    if (engine::ui::Button* cancel = btnCancel.get()) cancel->onClick.add(&controller, &PanelSwapSkillController::OnClickCancel);
    if (engine::ui::Button* confirm = btnConfirm.get()) confirm->onClick.add(&controller, &PanelSwapSkillController::OnClickConfirm);
    for (const auto& slot : skillSelected) {
        if (SkillSwapSelected* cell = slot.get()) cell->InitFirst(controller);
    }
}

void PanelSwapSkillViewer::InitSkillReadly(const std::vector<int>& ready) {
    skillsReady.refill(static_cast<int>(ready.size()), [&ready](SkillSwapReady& cell, int i) { cell.Init(ready[static_cast<std::size_t>(i)]); });
}

// Goes by slots, not by ids: with four slots and the list 3, 5, the first two get 3 and 5 and the
// others get -1, which clears what they held. Ids beyond the last slot are not drawn.
void PanelSwapSkillViewer::InitSkillSelected(const std::vector<int>& selected) {
    for (std::size_t i = 0; i < skillSelected.size(); ++i) {
        if (SkillSwapSelected* cell = skillSelected[i].get()) {
            cell->Init(i < selected.size() ? selected[i] : PanelSwapSkillController::ID_SKILL_UN_SELECT);
        }
    }
}

void PanelSwapSkillViewer::ResetStateSelect() {
    // Counts the cells made, not just those shown, so a hidden cell carries no old mark when it is
    // used again.
    for (int i = 0; i < skillsReady.made(); ++i) {
        if (SkillSwapReady* cell = skillsReady.at(i)) cell->SetStateSelectItem(false);
    }
    for (const auto& slot : skillSelected) {
        if (SkillSwapSelected* cell = slot.get()) cell->SetStateSelectItem(false);
    }
}
