/*
 * Turns the craft popup's values into widget changes and sends its three button clicks to the
 * craft controller. InitFirst wires the buttons and prepares the material cell list, so it must
 * come before SetUpMaterial fills that list. SetUpMaterial also chooses between the craft panel
 * and the zone-lock panel, while the remaining setters each change one aspect and leave the
 * decision to the controller. The wait and the countdown share the same pair of texts, so
 * whichever was written last is what the player sees.
 */
#include "hero_screens/forge/CraftDetailViewer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/forge/CraftDetailController.h"
#include "hero_screens/forge/CraftTimeText.h"
#include "hero_screens/forge/MaterialCraft.h"

#include <utility>
#include <vector>

void CraftDetailViewer::InitFirst(PanelDetailEquipController& controller) {
    PanelDetailEquipViewer::InitFirst(controller);
    // The base hands over its own controller type. With any other kind the buttons stay unwired
    // and the cell list is not prepared.
    auto* craft = dynamic_cast<CraftDetailController*>(&controller);
    craftDetailController = craft;
    if (!craft) return;
    ScreenParts::Wire(btnCraft, craft, &CraftDetailController::OnClickCraft);
    ScreenParts::Wire(btnCraftNow, craft, &CraftDetailController::OnClickCraftNow);
    ScreenParts::Wire(btnClaim, craft, &CraftDetailController::OnClickClaim);
    engine::Object* content = transElementParent.get();
    if (!content || !materialCraft) return;
    // The lambda keeps its own copy of the maker and runs the cell's InitFirst as part of making
    // it, so filling a cell later needs only Init.
    materialCrafts.init(*content, [make = materialCraft](engine::Object& parent) -> MaterialCraft& {
        MaterialCraft& cell = make(parent);
        cell.InitFirst();
        return cell;
    });
}

void CraftDetailViewer::SetUpMaterial(const Equipment& record) {
    const StoneManager& stones = GameDatabase::Instance().stoneManager;
    // Found stones are gathered first so that the cell count is known and no gap is left: with
    // three materials of which one has no stone in the table, two cells are filled, in the
    // record's order.
    std::vector<std::pair<const Stone*, int>> shown;
    for (const EquipmentMaterial& material : record.materials) {
        if (const Stone* stone = stones.GetStoneByTypeAndRarity(material.type, material.rarity)) shown.emplace_back(stone, material.quantity);
    }
    materialCrafts.refill(static_cast<int>(shown.size()), [&shown](MaterialCraft& cell, int i) {
        cell.Init(*shown[static_cast<std::size_t>(i)].first, shown[static_cast<std::size_t>(i)].second);
    });
    const int highest = DataController::Instance()->UserProfile().dataPlayer().levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 1);
    const bool locked = CraftState::ZoneLocked(record, highest);
    // Exactly one of the two panels is asked to show. The zone is judged here and not in the
    // controller's ShowState, which sets the buttons without regard to it.
    ScreenParts::Show(panelCraft, !locked);
    ScreenParts::Show(panelLockZone, locked);
    // ZoneUnlock counts from zero and the label from one: a stored 2 reads "Unlock at Zone 3".
    if (locked) ScreenParts::SetText(textLockZone, "Unlock at Zone " + std::to_string(record.ZoneUnlock + 1));
}

void CraftDetailViewer::SetPriceCraft(int price) { ScreenParts::SetText(txtPriceCraft, std::to_string(price)); }
void CraftDetailViewer::SetPriceCraftNow(int price) { ScreenParts::SetText(txtPriceCraftNow, std::to_string(price)); }

void CraftDetailViewer::SetTimeCraft(float seconds) {
    ScreenParts::SetText(txtTimeCraft, CraftTimeText::Wait(seconds));
    ScreenParts::SetText(txtProcessingTime, std::string(GameString::TIME_CRAFT));
}

void CraftDetailViewer::SetTimeLeft(double seconds) {
    // Without the time text the caption is left alone too, so it does not say processing with no
    // time beside it.
    if (!txtTimeCraft) return;
    ScreenParts::SetText(txtTimeCraft, CraftTimeText::Countdown(seconds));
    ScreenParts::SetText(txtProcessingTime, std::string(GameString::PROCESSING));
}

// Pressable and shown are separate settings: a craft button can be visible yet greyed when stones
// are short. The SetStateActive methods below handle visibility.
void CraftDetailViewer::SetStateClickBtnCraft(bool can) {
    if (engine::ui::Button* button = btnCraft.get()) button->setInteractable(can);
}
void CraftDetailViewer::SetStateClickBtnCraftNow(bool can) {
    if (engine::ui::Button* button = btnCraftNow.get()) button->setInteractable(can);
}
void CraftDetailViewer::SetStateActiveBtnCraft(bool shown) { ScreenParts::Show(btnCraft, shown); }
void CraftDetailViewer::SetStateActiveBtnCraftNow(bool shown) { ScreenParts::Show(btnCraftNow, shown); }
void CraftDetailViewer::SetStateActiveBtnClaim(bool shown) { ScreenParts::Show(btnClaim, shown); }
void CraftDetailViewer::ShowEffectCraft() { ScreenParts::Show(effectCraft, true); }
