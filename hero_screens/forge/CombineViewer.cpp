/*
 * Lays a stone list out in reusable cells and runs its filter buttons. A filter click goes to the
 * controller, which calls back into SetUpStone with the new list before the buttons are restyled.
 * InitEquipMiss matches the number of cells to the list, making new ones only when the pool is too
 * small. The controller must set combineController before a click can change the list.
 */
#include "hero_screens/forge/CombineViewer.h"

#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hero_screens/forge/CombineController.h"
#include "hero_screens/forge/StoneItem.h"

#include <algorithm>

void CombineViewer::InitFilter() {
    for (const auto& [type, button] : btnStoneFilter) {
        if (engine::ui::Button* b = button.get()) {
            // The handler added below is a lambda, which cannot be named for removal, so it is
            // removed by its owner. Without this, a second InitFilter would make each click fire
            // twice.
            b->onClick.remove(static_cast<const void*>(this));
            b->onClick.add(this, [this, colour = type] { OnClickFilter(colour); });
        }
    }
    if (engine::ui::Button* all = btnFilterAll.get()) {
        all->onClick.remove(this, &CombineViewer::OnClickFilterAll);
        all->onClick.add(this, &CombineViewer::OnClickFilterAll);
    }
}

void CombineViewer::InitStoneItems() {
    for (const engine::Ref<StoneItem>& cell : stoneItems) {
        if (StoneItem* item = cell.get()) item->InitFirst();
    }
}

void CombineViewer::StyleFilter(engine::ui::Button* button, bool on) const {
    if (!button) return;
    // With no sprite configured for the on state the button keeps its own face, and only the icon
    // colour marks the choice.
    if (auto* face = button->object().getComponent<engine::ui::Image>(); face && !spriteOn.empty()) {
        face->setSpriteName(on ? spriteOn : spriteOff);
    }
    const auto& children = button->object().children();
    if (children.empty()) return;
    // The icon is taken to be the button's first child, so the order of children in the layout
    // matters.
    if (auto* icon = children.front()->getComponent<engine::ui::Image>()) icon->setColor(on ? colorIconOn : colorIconOff);
}

void CombineViewer::OnClickFilterAll() {
    if (CombineController* controller = combineController.get()) controller->OnClickFilterAll();
    for (const auto& [type, button] : btnStoneFilter) StyleFilter(button.get(), false);
    StyleFilter(btnFilterAll.get(), true);
}

void CombineViewer::OnClickFilter(STONE_TYPE type) {
    if (CombineController* controller = combineController.get()) controller->OnClickFilter(type);
    // Restyles every colour button, so the one chosen earlier is switched off in the same pass.
    for (const auto& [colour, button] : btnStoneFilter) StyleFilter(button.get(), colour == type);
    StyleFilter(btnFilterAll.get(), false);
}

void CombineViewer::SetUpStone(const StoneList& list) {
    // Has to come first, so that there are enough cells to fill. The loop still checks both sizes,
    // because making a cell can fail.
    InitEquipMiss(static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size() && i < stoneItems.size(); ++i) {
        StoneItem* cell = stoneItems[i].get();
        if (!cell || !list[i]) continue;
        cell->InitStone(*list[i]);
        cell->object().setActive(true);
    }
}

void CombineViewer::InitEquipMiss(int count) {
    // Dropping dead references first makes the size a true count of usable cells, and lets the
    // hiding loop below use its entries without a null check.
    std::erase_if(stoneItems, [](const engine::Ref<StoneItem>& cell) { return !cell; });
    for (int i = static_cast<int>(stoneItems.size()); i < count; ++i) {
        engine::Object* made = engine::Templates::instantiate(stoneItemPrefab, transElementParent.get());
        StoneItem* cell = made ? made->getComponent<StoneItem>() : nullptr;
        // Stopping here skips the hiding loop, which would have nothing to do: there are still
        // fewer cells than count.
        if (!cell) return;
        // InitStoneItems covers only the cells present at start, so a new one is set up here.
        cell->InitFirst();
        stoneItems.emplace_back(cell);
    }
    // With 8 cells and 5 stones, indices 7, 6 and 5 are hidden; SetUpStone shows them again when a
    // longer list needs them.
    for (int i = static_cast<int>(stoneItems.size()) - 1; i >= count; --i) {
        stoneItems[static_cast<std::size_t>(i)]->object().setActive(false);
    }
}

std::vector<StoneItem*> CombineViewer::ShownCells() const {
    std::vector<StoneItem*> shown;
    for (const engine::Ref<StoneItem>& cell : stoneItems) {
        // Leaves out the surplus cells that InitEquipMiss has hidden, as well as dead references.
        if (StoneItem* item = cell.get(); item && item->object().activeSelf()) shown.push_back(item);
    }
    return shown;
}
