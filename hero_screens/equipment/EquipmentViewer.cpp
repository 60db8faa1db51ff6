/*
 * Shows a list of equipment in a pool of cells and keeps the filter buttons in step with it. A
 * filter tap asks the controller for the list, the controller answers through SetUpEquip, and only
 * then are the buttons restyled. Cells are made when a list is longer than the pool and hidden
 * when it is shorter. InitFirst has to run before the taps work, since it sets the controller and
 * wires the buttons.
 */
#include "hero_screens/equipment/EquipmentViewer.h"

#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/equipment/EquipItem.h"
#include "hero_screens/equipment/EquipmentController.h"

#include <algorithm>
#include <cctype>

namespace {

// With no saved progress the level counts as 1. The comparison is strict, so reaching the required
// level is not enough; it has to be passed.
bool dailyShopOpen() {
    const DataPlayer& player = DataController::Instance()->UserProfile().dataPlayer();
    return player.levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 1) > GameConst::LevelIngameRequire::LEVEL_OPEN_DAILYS_SHOP;
}

// "equipment" for every slot, else the slot's name in lower case ("helmet").
std::string slotWord(EQUIPMENT_TYPE equip) {
    if (equip == EQUIPMENT_TYPE::NONE) return "equipment";
    std::string word(toString(equip));
    // Taking the character as unsigned matters: tolower is undefined for negative values other
    // than EOF.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

} // namespace

void EquipmentViewer::InitFirst(EquipmentController& controller) {
    // Set ahead of the wiring because the filter handlers reach the list only through this ref.
    equipController = &controller;
    equipItems.clear();
    InitFilter();
    ScreenParts::Wire(btnRemoveAll, &controller, &EquipmentController::OnRemoveAll);
    ScreenParts::Wire(btnAutoEquip, &controller, &EquipmentController::OnAutoEquip);
    ScreenParts::Wire(btnShop, &controller, &EquipmentController::OnClickShop);
    ScreenParts::Wire(btnCraft, &controller, &EquipmentController::OnClickCraft);
}

void EquipmentViewer::InitFilter() {
    for (const auto& [slot, button] : btnEquipFilter) {
        if (engine::ui::Button* b = button.get()) {
            // Gives the lambda a value of its own, independent of the loop's binding into the map.
            const EQUIPMENT_TYPE type = slot;
            b->onClick.add(b, [this, type] { OnClickFilter(type); });
        }
    }
    if (engine::ui::Button* all = btnFilterAll.get()) all->onClick.add(this, &EquipmentViewer::OnClickFilterAll);
}

void EquipmentViewer::StyleFilter(engine::ui::Button* button, bool on) const {
    if (!button) return;
    // The face image is expected on the button's own object and the icon on its first child, which
    // is how the template builds a filter.
    if (auto* face = button->object().getComponent<engine::ui::Image>()) face->setSpriteName(on ? spriteOn : spriteOff);
    const auto& children = button->object().children();
    if (children.empty()) return;
    if (auto* icon = children.front()->getComponent<engine::ui::Image>()) icon->setColor(on ? colorIconOn : colorIconOff);
}

void EquipmentViewer::OnClickFilter(EQUIPMENT_TYPE equip) {
    if (EquipmentController* controller = equipController.get()) controller->OnClickFilter(equip);
    // Passes over each slot button, so the one chosen before is switched off without having to be
    // remembered.
    for (const auto& [slot, button] : btnEquipFilter) StyleFilter(button.get(), slot == equip);
    StyleFilter(btnFilterAll.get(), false);
}

void EquipmentViewer::OnClickFilterAll() {
    if (EquipmentController* controller = equipController.get()) controller->OnClickFilterAll();
    for (const auto& [slot, button] : btnEquipFilter) StyleFilter(button.get(), false);
    StyleFilter(btnFilterAll.get(), true);
}

void EquipmentViewer::SetUpEquip(const EquipmentList& lsEquip, EQUIPMENT_TYPE equip) {
    engine::Object* empty = panelNoEquipment.get();
    // Without an empty-list panel bound, an empty list takes the normal path below and simply
    // hides the cells.
    if (lsEquip.empty() && empty) {
        // Hides the cells of the previous list before the message replaces them.
        InitEquipMiss(0);
        const bool shop = dailyShopOpen();
        if (engine::ui::Text* text = textNoEquipment.get()) {
            // The text names the shop as a source only when it is open, in line with the shop
            // button below.
            text->setText(formatText(shop ? stringNoEquipment : stringNoEquipmentToCraft, slotWord(equip)));
        }
        empty->setActive(true);
        if (engine::ui::Button* button = btnShop.get()) button->object().setActive(shop);
        return;
    }
    if (empty) empty->setActive(false);
    InitEquipMiss(static_cast<int>(lsEquip.size()));
    for (std::size_t i = 0; i < lsEquip.size(); ++i) {
        EquipItem* cell = equipItems[i].get();
        if (!cell) continue;
        // Filled while still hidden if it comes from the spare cells, so the piece it held before
        // is not shown.
        cell->InitEquip(*lsEquip[i]);
        cell->object().setActive(true);
    }
}

void EquipmentViewer::InitEquipMiss(int n) {
    // Drops refs to cells that no longer exist, so the count below covers live cells only.
    std::erase_if(equipItems, [](const engine::Ref<EquipItem>& cell) { return !cell; });
    // Taken before any are added. With 5 made, n = 3 hides indexes 4 and 3, while n = 7 makes 5
    // and 6 and hides none.
    const int made = static_cast<int>(equipItems.size());
    for (int i = made; i < n; ++i) {
        engine::Object* object = engine::Templates::instantiate(equipItemPrefab, transElementParent.get());
        EquipItem* cell = object ? object->getComponent<EquipItem>() : nullptr;
        if (!cell) return;
        // Runs once per cell, at creation; running it again on reuse would register its listeners
        // twice.
        cell->InitFirst();
        equipItems.push_back(cell);
    }
    for (int i = made - 1; i >= n; --i) {
        // Hidden cells stay in the pool; SetUpEquip turns them on again when it fills them.
        if (EquipItem* cell = equipItems[static_cast<std::size_t>(i)].get()) cell->object().setActive(false);
    }
}

void EquipmentViewer::onEnable() {
    // A normalized position of 1 is the top of the list, 0 the bottom.
    if (engine::ui::ScrollRect* view = scroll.get()) view->setVerticalNormalizedPosition(1.f);
}
