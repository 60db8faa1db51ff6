/*
 * Keeps one cell of the skin list in step with the save, and holds the claim test that the detail
 * popup shares. A cell stores no look of its own: SetStateSkin works it out from the unlock flag,
 * the hero's worn skin and CanClaim, at Init and after each select or unlock event. Taps write to
 * the save first and then send the event, so the cells that listen read the new state.
 */
#include "hero_screens/skins/SkinItem.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/Skin.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"

#include <algorithm>

namespace {

UserProfileController& profile() { return DataController::Instance()->UserProfile(); }

} // namespace

bool SkinItem::CanClaim(const Skin& record) {
    // An unlocked skin is never claimable, even with its condition met, so a second claim is
    // refused.
    if (PlayerPrefManager::IsUnlockSkin(record.ID)) return false;
    switch (record.conditionBuy) {
    case CONDITION_BUY_SKIN::EQUIP_COLLECTION: {
        const DataPlayer& player = profile().dataPlayer();
        // A piece with no stored state counts as missing, and one missing piece makes the whole
        // answer false.
        return std::all_of(record.PriceEquip.begin(), record.PriceEquip.end(),
                           [&player](int id) { return player.stateEquip.get(id, false); });
    }
    case CONDITION_BUY_SKIN::ADS:
        // With a price of 3, 2 videos are not enough and 3 are.
        return PlayerPrefManager::GetAmountAdsGetSkin(record.ID) >= record.PriceAds;
    default:
        return false;
    }
}

bool SkinItem::CanClaim() const { return skin && CanClaim(*skin); }

// Meant to run once per cell, as it adds listeners; Init may then run again for other skins and
// heroes.
void SkinItem::InitFirst() {
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnSelectedSkin, this, &SkinItem::OnSelectedSkin);
        listening_.on(*menu, menu->OnUnlockSkin, this, &SkinItem::OnUnlockSkin);
    }
    ScreenParts::Wire(btnSelect, this, &SkinItem::OnClickSelect);
    ScreenParts::Wire(btnInfo, this, &SkinItem::OnClickInfo);
    ScreenParts::Wire(btnClaim, this, &SkinItem::OnClickClaim);
}

void SkinItem::Init(const Skin& record, int hero) {
    idSkin = record.ID;
    idHero = hero;
    // The record is kept by pointer, so it must outlive its use here. It has to be set before
    // SetStateSkin, whose claim test reads it.
    skin = &record;
    SetIconSkin(record.avatar);
    SetStateSkin(hero, record.ID);
}

void SkinItem::OnClickSelect() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    profile().UpdateSkinSelect(idHero, idSkin);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnSelectedSkin.dispatch();
}

void SkinItem::OnClickInfo() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnOpenDetailSkin.dispatch(idSkin);
}

void SkinItem::OnClickClaim() {
    // Tested again at the tap, since the look was worked out earlier.
    if (!CanClaim()) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    PlayerPrefManager::UnlockSkin(idSkin);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnUnlockSkin.dispatch(idSkin);
}

void SkinItem::OnSelectedSkin() {
    // The event names no skin, so each filled cell works out its look again: the one worn before
    // loses its mark and the new one gains it.
    if (skin) SetStateSkin(idHero, idSkin);
}

void SkinItem::OnUnlockSkin(int id) {
    if (skin && id == idSkin) SetStateSkin(idHero, idSkin);
}

// For a locked skin, hero plays no part, and the claim test uses the stored record and not id, so
// id must be that record's.
void SkinItem::SetStateSkin(int hero, int id) {
    if (PlayerPrefManager::IsUnlockSkin(id)) {
        SetStateBtn(profile().dataPlayer().skinHero.get(hero, -1) == id ? StateSkin::SELECTED : StateSkin::SELECT);
        return;
    }
    SetStateBtn(CanClaim() ? StateSkin::CLAIM : StateSkin::UNLOCK);
    // Claimable cells move too, as they are still locked. Cells filled in list order keep that
    // order among themselves: with A and C unlocked and B and D locked, A B C D becomes A C B D.
    object().transform().setAsLastSibling();
}

void SkinItem::SetStateBtn(StateSkin state) {
    // All looks are cleared first because the cell is reused and the worn look needs two objects
    // at once.
    for (const auto* look : {&goSelect, &goHighlight, &goSelected, &goUnlock, &goClaim}) ScreenParts::Show(*look, false);
    // The locked material is the renderer's grey look.
    if (engine::ui::Image* icon = iSkin.get()) icon->setGrey(state == StateSkin::UNLOCK);
    switch (state) {
    case StateSkin::SELECT:
        ScreenParts::Show(goSelect, true);
        break;
    case StateSkin::SELECTED:
        ScreenParts::Show(goHighlight, true);
        ScreenParts::Show(goSelected, true);
        break;
    case StateSkin::UNLOCK:
        ScreenParts::Show(goUnlock, true);
        break;
    case StateSkin::CLAIM:
        ScreenParts::Show(goClaim, true);
        break;
    }
}

void SkinItem::SetIconSkin(const std::string& sprite) { ScreenParts::ShowSprite(iSkin, sprite); }
