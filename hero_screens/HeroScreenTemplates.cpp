/*
 * Ties each template path of the hero and forge screens to a function that fills a root object
 * handed to it. For a cell, that function adds the cell's component and passes both to the layout
 * code; the two whole screens are built from the root alone. The same path constants then go into
 * the screen table, so a table line and its template cannot drift apart.
 */
#include "hero_screens/HeroScreenTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/ui/ScreenTable.h"
#include "hero_screens/equipment/EquipEventoryItem.h"
#include "hero_screens/equipment/EquipItemTemplate.h"
#include "hero_screens/equipment/EquipSelectedItem.h"
#include "hero_screens/forge/CraftTemplate.h"
#include "hero_screens/forge/StoneCombineItem.h"
#include "hero_screens/forge/StoneInventoryItem.h"
#include "hero_screens/forge/StoneTemplate.h"
#include "hero_screens/heroes/HeroItem.h"
#include "hero_screens/heroes/HeroPanelsTemplate.h"
#include "hero_screens/skills/SkillItem.h"
#include "hero_screens/skills/SkillSwapItem.h"
#include "hero_screens/skills/SkillsTemplate.h"
#include "hero_screens/skins/ItemEquipCollect.h"
#include "hero_screens/skins/SkinItem.h"
#include "hero_screens/skins/SkinsTemplate.h"
#include "hero_screens/upgrade/UpgradeTemplate.h"

#include <string>

namespace {

// For cells that share the equipment layout and differ only in the component placed on the root.
template <typename Cell>
void RegisterCell(std::string_view path) {
    engine::Templates::add(std::string(path), [](engine::Object& root) { EquipItemTemplate::Build(root, root.addComponent<Cell>()); });
}

// The layout function is a template argument, so the lambda captures nothing. The component is
// added before Build runs, which can therefore wire its parts into it.
template <typename Cell, void (*Build)(engine::Object&, Cell&)>
void RegisterBuilt(std::string_view path) {
    engine::Templates::add(std::string(path), [](engine::Object& root) { Build(root, root.addComponent<Cell>()); });
}

} // namespace

namespace HeroScreenTemplates {

// Has to run before a list asks for its cells: CellFromTemplate answers an unregistered path with
// a bare cell that has no layout.
void Register() {
    RegisterCell<EquipEventoryItem>(EQUIP_EVENTORY_ITEM);
    RegisterCell<EquipSelectedItem>(EQUIP_SELECTED_ITEM);
    engine::Templates::add(std::string(HERO_ITEM), [](engine::Object& root) { HeroPanelsTemplate::BuildCard(root, root.addComponent<HeroItem>()); });
    RegisterBuilt<SkillItem, &SkillsTemplate::BuildCell>(SKILL_ITEM);
    RegisterBuilt<SkillSwapReady, &SkillsTemplate::BuildReadyCell>(SKILL_SWAP_READY);
    RegisterBuilt<SkinItem, &SkinsTemplate::BuildCell>(SKIN_ITEM);
    RegisterBuilt<ItemEquipCollect, &SkinsTemplate::BuildEquipCell>(ITEM_EQUIP_COLLECT);
    // Passed as it is, without a wrapper: this builder takes just the root and no component from
    // here.
    engine::Templates::add(std::string(UPGRADE), &UpgradeTemplate::Build);
    engine::Templates::add(std::string(EQUIP_CRAFT_ITEM), &CraftTemplate::BuildCraftCell);
    engine::Templates::add(std::string(CRAFT), &CraftTemplate::Build);
    RegisterBuilt<StoneInventoryItem, &StoneTemplate::BuildInventoryCell>(STONE_INVENTORY_ITEM);
    RegisterBuilt<StoneCombineItem, &StoneTemplate::BuildCatalogueCell>(STONE_COMBINE_ITEM);
    // The hero screens' lines of the screen table: index, template, title, popup, hides the lobby.
    ScreenTable::Add({
        {static_cast<int>(IndexExtraUIObject::UPGRADE), std::string(UPGRADE), "HEROES", false, true},
        {static_cast<int>(IndexExtraUIObject::CRAFT), std::string(CRAFT), "FORGE", false, true},
    });
}

} // namespace HeroScreenTemplates
