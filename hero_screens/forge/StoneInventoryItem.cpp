/*
 * Ties an owned-stone cell to the menu events. A tap sends its stone out through
 * OnSelectStoneToCombine, and the listening cells each compare it with their own, so marking one
 * clears the others. Selecting, crafting and combining re-read the held count, so the number
 * follows the profile and not a local tally.
 */
#include "hero_screens/forge/StoneInventoryItem.h"

#include "engine/core/Transform.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/Equipment.h"
#include "foundation/data/Stone.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/forge/StoneLook.h"

namespace {

constexpr std::string_view kNoTierV = "Cannot combine Tier-IV Stones";

} // namespace

void StoneInventoryItem::InitFirst() {
    StoneItem::InitFirst();
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnCombineStone, this, &StoneInventoryItem::OnCombineStone);
        listening_.on(*menu, menu->OnCraftEquipment, this, &StoneInventoryItem::OnCraftEquipment);
        listening_.on(*menu, menu->OnSelectStoneToCombine, this, &StoneInventoryItem::OnSelectStoneToCombine);
    }
}

void StoneInventoryItem::OnClickEquip() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (!stone) return;
    // EPIC has no higher tier to become; returning before the dispatch leaves the earlier choice
    // standing.
    if (stone->Rarity == RARITY::EPIC) {
        ConfirmBox::Setup().AddMessageOK(GameString::NOTICE, kNoTierV, {}, GameString::OK);
        return;
    }
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnSelectStoneToCombine.dispatch(stone);
    // Set directly as well, so the tapped cell is marked even when there is no menu manager to
    // send the event.
    ScreenParts::Show(iconSelected, true);
}

void StoneInventoryItem::OnSelectStoneToCombine(const Stone* selected) {
    // Ids are compared, not pointers; a null choice or an emptied cell clears the mark.
    SetCurrentSelected(selected && stone && selected->ID == stone->ID);
}

void StoneInventoryItem::SetCurrentSelected(bool selected) {
    ScreenParts::Show(iconSelected, selected);
    SetLevel(StoneLook::Held(idStone));
}

void StoneInventoryItem::OnCraftEquipment(const Equipment&) { SetLevel(StoneLook::Held(idStone)); }

void StoneInventoryItem::OnCombineStone(int idStoneCombine) {
    // The id is that of the stone made, so the cell of the stones consumed does not react here.
    if (!stone || idStoneCombine != idStone) return;
    SetLevel(PlayerPrefManager::GetNumberStone(idStone));
    const std::string& effect = dictEffect[static_cast<std::size_t>(stone->Rarity) % dictEffect.size()];
    if (effect.empty()) return;
    engine::Object* made = SimplePool::Spawn(effect);
    if (!made) return;
    // Hidden, placed on the cell and shown again: it plays from its start.
    made->setActive(false);
    made->transform().setParent(&object().transform(), false);
    made->transform().setLocalPosition({0.f, 0.f, 0.f});
    made->setActive(true);
    eff = made;
}
