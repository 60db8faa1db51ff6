/*
 * Sets up the forge screen's parts once and then routes requests between them. Menu relays come in
 * with a stone or an equipment id, and each handler fills the matching popup or the combine
 * detail. The where-to-get popup holds a reference back to this hub, so its combine button returns
 * here through OnCombineDetail. Both that route and a stone chosen from the list end in
 * ShowCombine, which brings the two bars to their combine tabs. InitFirst has to run before any of
 * this, since it hands out the back reference and registers the listeners.
 */
#include "hero_screens/forge/CraftController.h"

#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "hero_screens/forge/CombineController.h"
#include "hero_screens/forge/CombineDetailController.h"
#include "hero_screens/forge/CraftDetailController.h"
#include "hero_screens/forge/CraftDirectionController.h"
#include "hero_screens/forge/CraftFilterController.h"
#include "hero_screens/forge/ToggleItem.h"
#include "hero_screens/forge/ToggleManager.h"

namespace {

constexpr int kCombineTab = 1;

void InitBar(const engine::Ref<ToggleManager>& bar) {
    if (ToggleManager* manager = bar.get()) manager->InitFirst();
}

void DefaultTab(const engine::Ref<ToggleManager>& bar) {
    if (ToggleManager* manager = bar.get()) manager->SetTapDefault();
}

// A missing bar and a bar without a tab at this index both end as a null `tab`, so the call then
// changes nothing.
void CombineTab(const engine::Ref<ToggleManager>& bar) {
    if (ToggleItem* tab = bar ? bar->Tab(kCombineTab) : nullptr) tab->SetTrue();
}

} // namespace

void CraftController::InitFirst() {
    AbsExtraScreenController::InitFirst();
    if (CraftDirectionController* direction = craftDirectionController.get()) direction->InitFirst(*this);
    // The lists inside the tabs' panels first: a tab turned on shows them set up.
    if (CraftFilterController* list = craftFilterController.get()) list->InitFirst();
    if (CombineController* catalogue = stoneCatalogue.get()) catalogue->InitFirst();
    InitBar(toggleCraftAndCombine);
    InitBar(toggleStoneAndEquip);
    if (CraftDetailController* popup = craftDetailController.get()) popup->InitFirst();
    if (PanelDetailEquipController* detail = detailEquipController.get()) detail->InitFirst();
    // Without a menu manager the screen still sets up, but none of these relays reach it;
    // OnCombineDetail still works because the where-to-get popup calls it directly.
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnClickOpenCraftDirection, this, &CraftController::OnClickOpenCraftDirection);
        listening_.on(*menu, menu->OnSelectCraftEquipment, this, &CraftController::OnClickEquipDetailCraft);
        listening_.on(*menu, menu->OnOpenDetailEquipEventory, this, &CraftController::OnClickEquipDetailEventory);
        listening_.on(*menu, menu->OnSelectStoneToCombine, this, &CraftController::OnSelectStoneToCombine);
        listening_.on(*menu, menu->OnOpenCombine, this, &CraftController::OnOpenCombine);
    }
    Init();
}

void CraftController::Refresh() {
    AbsExtraScreenController::Refresh();
    ScreenParts::Show(craftDirectionController, false);
    ScreenParts::Show(craftDetailController, false);
    ScreenParts::Show(detailEquipController, false);
    DefaultTab(toggleCraftAndCombine);
    DefaultTab(toggleStoneAndEquip);
}

void CraftController::OnCombineDetail(int idStone, int stoneNeed) {
    if (CombineDetailController* combine = combineDetailController.get()) {
        // A stone relay fired from inside Init would come back to OnSelectStoneToCombine, which
        // asks for 1 of the next tier. With `stoneNeed` 3, the flag is what keeps the 3 from being
        // replaced by that 1.
        handingOff_ = true;
        combine->Init(idStone, stoneNeed, true);
        handingOff_ = false;
    }
    ShowCombine();
}

void CraftController::OnClickOpenCraftDirection(const StoneInfo& stoneInfo) {
    CraftDirectionController* direction = craftDirectionController.get();
    // The relay's stone is a pointer that may be null, and it is dereferenced below, so the check
    // must stay ahead of showing the popup.
    if (!direction || !stoneInfo.stone) return;
    direction->object().setActive(true);
    direction->Init(*stoneInfo.stone, stoneInfo.numberStone);
}

void CraftController::OnClickEquipDetailCraft(int idEquip) {
    CraftDetailController* popup = craftDetailController.get();
    if (!popup) return;
    popup->object().setActive(true);
    popup->Init(idEquip);
}

void CraftController::OnClickEquipDetailEventory(int idEquip) {
    // Only while the forge is on screen: the hero screen opens its own detail for its list.
    PanelDetailEquipController* detail = detailEquipController.get();
    if (!detail || !object().activeInHierarchy()) return;
    detail->object().setActive(true);
    detail->Init(idEquip);
}

void CraftController::OnSelectStoneToCombine(const Stone* stone) {
    if (!stone || handingOff_) return;
    // The chosen stone is the ingredient and the detail shows the product: same type, rarity
    // raised by GetRarityHigh. When the table has no such stone, the detail, the tabs and the
    // craft popup stay as they are.
    const Stone* next = GameDatabase::Instance().stoneManager.GetStone(stone->Type, GameUtils::GetRarityHigh(stone->Rarity));
    if (!next) return;
    if (CombineDetailController* combine = combineDetailController.get()) combine->Init(next->ID, 1, false);
    ShowCombine();
}

// Moves only the owned equipment / owned stones bar; the craft/combine bar and the craft popup
// keep their state, unlike in ShowCombine.
void CraftController::OnOpenCombine() { CombineTab(toggleStoneAndEquip); }

void CraftController::ShowCombine() {
    CombineTab(toggleCraftAndCombine);
    CombineTab(toggleStoneAndEquip);
    ScreenParts::Show(craftDetailController, false);
}
