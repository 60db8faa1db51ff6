/*
 * Shows one star chest's reward and carries out the claim. Init copies the reward into the popup's
 * fields and sets the button's look; OnClickClaim asks the manager to make the claim, and only on
 * success plays the reward effect, closes and refreshes the chests. Init and Close keep the
 * manager's open flag in step with the popup. InitFirst must come first, because both rely on the
 * manager it stores.
 */
#include "lobby/levels/RewardStarClaim.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/BackKey.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/levels/SelectLevelManager.h"
#include "lobby/levels/SelectLevelViewer.h"

void RewardStarClaim::InitFirst(SelectLevelManager& manager) {
    controller = &manager;
    if (engine::ui::Button* claim = btnClaim.get()) claim->onClick.add(this, &RewardStarClaim::OnClickClaim);
    if (engine::ui::Button* close = btnClose.get()) close->onClick.add(this, &RewardStarClaim::OnClickClose);
}

void RewardStarClaim::Init(int index, const StarReward& record, bool canClaim) {
    indexReward = index;
    // index must be valid for the record's Amount list; only the Star list has a fallback, showing
    // 0 stars.
    amountReward = record.Amount[static_cast<std::size_t>(index)];
    amountStar = index < static_cast<int>(record.Star.size()) ? record.Star[static_cast<std::size_t>(index)] : 0;
    reward = record.Reward;
    canTouch = canClaim;
    SelectLevelManager* manager = controller.get();
    // A claimed chest shows no claim button, and neither does a popup without a manager. An
    // unclaimed one that cannot be claimed yet keeps the button, in grey.
    if (engine::ui::Button* claim = btnClaim.get()) claim->object().setActive(manager && !manager->IsClaimed(index));
    const DataResource& look = GameDatabase::Instance().dataResource;
    const TYPE_PRIZE_BUTTON face = canTouch ? TYPE_PRIZE_BUTTON::YELLOW : TYPE_PRIZE_BUTTON::GRAY_2;
    // The tables are checked first because at() throws on a missing key; without an entry the
    // button keeps its current sprite.
    if (engine::ui::Image* image = iBtnClaim.get(); image && look.prizeButton.contains(face)) {
        image->setSpriteName(look.prizeButton.at(face));
    }
    if (engine::ui::Text* text = txtBtnClaim.get(); text && look.colorButton.contains(face)) {
        text->setColor(look.colorButton.at(face));
    }
    SetIcon(reward);
    SetAmount(amountReward);
    SetContent(amountStar);
    if (manager) {
        manager->isOpenPanelStarReward = true;
        manager->SetStateGoEffect();
    }
}

void RewardStarClaim::OnClickClaim() {
    SelectLevelManager* manager = controller.get();
    // The grey button still takes taps and answers with the error sound.
    if (!canTouch || !manager) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        return;
    }
    // The manager counts zones from 0 and the reward table from 1, so zone 0 looks up record 1.
    // The record is fetched again here because Init keeps only copies of its values.
    const StarReward* record = GameDatabase::Instance().starRewardManager.GetStarRewardByZoneAndDiff(
        manager->Zone() + 1, Context::difficultSelect);
    // The manager has the final word: if it refuses, the popup stays open and no reward effect
    // plays.
    if (!record || !manager->ClaimStarReward(indexReward, *record)) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    // Cleared at once, so another tap on this popup cannot claim again before Init sets it anew.
    canTouch = false;
    // Started before Close, while the icon the reward flies from is still on screen.
    SetUpFx(reward, amountReward);
    Close();
    // Redraws the chest row, which would otherwise still show this chest as ready.
    if (SelectLevelViewer* viewer = manager->selectLevelViewer.get()) viewer->ShowStarDetail();
}

void RewardStarClaim::onEnable() {
    BackKey::Listen(*this, BackKey::Layer::Panel, [this] {
        OnClickClose();
        return true;
    });
}

void RewardStarClaim::onDisable() { BackKey::Forget(*this); }

void RewardStarClaim::OnClickClose() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    Close();
}

// Shared by the close button, the back key and a successful claim; it makes no sound, so each path
// plays its own.
void RewardStarClaim::Close() {
    if (SelectLevelManager* manager = controller.get()) {
        manager->isOpenPanelStarReward = false;
        manager->SetStateGoEffect();
    }
    object().setActive(false);
}

void RewardStarClaim::SetIcon(REWARD kind) {
    if (engine::ui::Image* icon = iIcon.get()) {
        icon->setSpriteName(GameDatabase::Instance().dataResource.GetRewardIcon(kind));
        // Follows the sprite change because the size is taken from the sprite now set.
        icon->setNativeSize();
    }
}

void RewardStarClaim::SetAmount(int amount) {
    if (engine::ui::Text* text = txtAmount.get()) text->setText(std::to_string(amount));
}

void RewardStarClaim::SetContent(int stars) {
    if (engine::ui::Text* text = txtContent.get()) text->setText(std::to_string(stars) + " Stars Reward");
}

void RewardStarClaim::SetUpFx(REWARD kind, int amount) {
    engine::ui::Image* icon = iIcon.get();
    // Without an icon the start point is worked out from a null object and this popup instead.
    RewardFlyIn::Fly(kind, RewardFlyIn::PointOf(icon ? &icon->object() : nullptr, *this), amount);
}
