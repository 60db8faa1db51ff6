/*
 * Turns skin data and unlock state into visible or hidden widgets of the detail popup, and passes
 * button taps to the controller. The controller calls Init first for each skin and then the
 * setters, which switch off what does not apply as well as switching on what does, since the same
 * widgets serve one skin after another. Whether a claim is possible comes from SkinItem::CanClaim,
 * the same test the list cells use.
 */
#include "hero_screens/skins/PanelDetailSkinViewer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameEnumConverts.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/Skin.h"
#include "hero_screens/skins/PanelDetailSkinController.h"
#include "hero_screens/skins/PanelUnlockByEquipController.h"
#include "hero_screens/skins/SkinItem.h"

#include <cmath>

// The handlers are added here and not in Init, which runs for each skin shown and would add them
// again. The cannot-claim button gets no handler.
void PanelDetailSkinViewer::InitFirst(PanelDetailSkinController& owner) {
    controller = &owner;
    if (engine::ui::Button* b = btnClose.get()) b->onClick.add(&owner, &PanelDetailSkinController::OnClose);
    if (engine::ui::Button* b = btnUnlock.get()) b->onClick.add(&owner, &PanelDetailSkinController::OnClickUnlock);
    if (engine::ui::Button* b = btnClaim.get()) b->onClick.add(&owner, &PanelDetailSkinController::UnlockSkinSuccess);
    if (engine::ui::Button* b = btnSelect.get()) b->onClick.add(&owner, &PanelDetailSkinController::OnClickSelect);
    if (PanelUnlockByEquipController* block = unlockByEquipController.get()) block->InitFirst();
}

void PanelDetailSkinViewer::Init() { ScreenParts::Show(unlockByEquipController, false); }

// Truncating would lose a percent on fractions a float holds slightly low: 0.29 is stored as about
// 0.28999999, which gives 28.999999 and is rounded to 29.
int PanelDetailSkinViewer::Percent(float amount) { return static_cast<int>(std::lround(static_cast<double>(amount) * 100.0)); }

void PanelDetailSkinViewer::SetStateEffect(REWARD_BUY_SKIN kind, float amount) {
    // A kind with no row is ignored. The text is written only for a positive amount, as the row is
    // hidden otherwise.
    auto row = rewardObject.find(kind);
    if (row == rewardObject.end()) return;
    const bool shown = amount > 0.f;
    if (shown) {
        auto text = rewardText.find(kind);
        const std::string_view* format = GameEnumConverts::CONVERT_REWARD_BUY_SKIN_TO_DES.find(kind);
        if (text != rewardText.end() && format) ScreenParts::SetText(text->second, formatText(*format, Percent(amount)));
    }
    ScreenParts::Show(row->second, shown);
}

void PanelDetailSkinViewer::SetEquip(const std::vector<int>& ids) {
    // With no pieces to list the block stays hidden, as Init left it.
    if (ids.empty()) return;
    if (PanelUnlockByEquipController* block = unlockByEquipController.get()) {
        block->Init(ids);
        block->object().setActive(true);
    }
}

// Exactly one of the three is shown: the lock for a locked skin, otherwise the worn mark or the
// wear control. A locked skin shows the lock even if isSelected is true.
void PanelDetailSkinViewer::SetStateSkin(bool isUnlock, bool isSelected) {
    ScreenParts::Show(golock, !isUnlock);
    ScreenParts::Show(goSelected, isUnlock && isSelected);
    ScreenParts::Show(goSelect, isUnlock && !isSelected);
}

void PanelDetailSkinViewer::SetObjectHowToGet(CONDITION_BUY_SKIN condition) {
    // Going through the whole map also hides the text of the previous skin. A condition with no
    // entry leaves them all hidden.
    for (auto& [key, object] : howToGet) ScreenParts::Show(object, key == condition);
}

void PanelDetailSkinViewer::SetConditionUnlock(const Skin& skin) {
    switch (skin.conditionBuy) {
    case CONDITION_BUY_SKIN::GEM:
        ScreenParts::Show(btnClaim, false);
        ScreenParts::Show(btnCantClaim, false);
        ScreenParts::Show(btnUnlock, true);
        ScreenParts::Show(goUnlockByVideo, false);
        ScreenParts::Show(goUnlockByGem, true);
        break;
    case CONDITION_BUY_SKIN::ADS: {
        ScreenParts::Show(btnCantClaim, false);
        // The answer depends on the stored video count, so this method has to run again after the
        // count changes.
        const bool claimable = SkinItem::CanClaim(skin);
        ScreenParts::Show(btnUnlock, !claimable);
        ScreenParts::Show(btnClaim, claimable);
        ScreenParts::Show(goUnlockByGem, false);
        ScreenParts::Show(goUnlockByVideo, !claimable);
        break;
    }
    case CONDITION_BUY_SKIN::EQUIP_COLLECTION: {
        // The gem and video price blocks are not touched here: they are children of this button
        // and vanish with it.
        ScreenParts::Show(btnUnlock, false);
        const bool claimable = SkinItem::CanClaim(skin);
        ScreenParts::Show(btnClaim, claimable);
        ScreenParts::Show(btnCantClaim, !claimable);
        break;
    }
    default:
        ScreenParts::Show(btnUnlock, false);
        ScreenParts::Show(btnClaim, false);
        ScreenParts::Show(btnCantClaim, false);
        break;
    }
}

void PanelDetailSkinViewer::SetAmountAds(int watched, int needed) { ScreenParts::SetText(txtAmountAds, formatText("{0}/{1}", watched, needed)); }
