/*
 * Shows one day's login reward and offers to add it a second time for a video. InitFirst wires the
 * buttons, Init keeps a copy of the day and fills the popup, and a finished video leads to
 * HandleShowResult, which grants from that copy. Init itself grants nothing.
 */
#include "lobby/dailylogin/ClaimDailyLoginController.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "foundation/services/RewardedVideoRequest.h"
#include "lobby/dailylogin/ClaimDailyLoginViewer.h"

#include <string>

void ClaimDailyLoginController::InitFirst() {
    claimViewer = object().getComponent<ClaimDailyLoginViewer>();
    ClaimDailyLoginViewer* viewer = claimViewer.get();
    if (!viewer) return;
    viewer->controller = this;
    ScreenParts::Wire(viewer->btnClose, this, &ClaimDailyLoginController::OnClickClose);
    ScreenParts::Wire(viewer->btnX2Value, this, &ClaimDailyLoginController::OnClickX2Amount);
}

void ClaimDailyLoginController::Init(const DailyLogin& day, int stoneId) {
    dailyLogin = day;
    stoneReward = stoneId;
    doubled_ = false;
    ClaimDailyLoginViewer* viewer = claimViewer.get();
    if (!viewer) return;
    const GameDatabase& db = GameDatabase::Instance();
    // Stays null on a day without a stone and for an id with no record; the day's own icon is used
    // then.
    const Stone* stone = day.IsStoneReward() ? db.stoneManager.GetStoneByID(stoneId) : nullptr;
    ScreenParts::ShowSprite(viewer->iReward, stone ? stone->icon : day.icon);
    // The end iterator stands for no star in both cases, no stone or a rarity without a sprite, so
    // one comparison covers them.
    const auto star = stone ? db.dataResource.spriteRarityStar.find(stone->Rarity) : db.dataResource.spriteRarityStar.end();
    const bool hasStar = star != db.dataResource.spriteRarityStar.end();
    ScreenParts::Show(viewer->iStar, hasStar);
    if (hasStar) ScreenParts::ShowSprite(viewer->iStar, star->second);
    ScreenParts::SetText(viewer->txtAmountReward, std::to_string(day.Amount));
    // Only the days the calendar marks for it can be doubled, and a stone day only when a stone
    // was granted.
    ScreenParts::Show(viewer->btnX2Value, day.DoubleReward && (!day.IsStoneReward() || stone));
}

void ClaimDailyLoginController::OnClickX2Amount() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The video ends later, perhaps after the popup is gone; the Ref then gives null and nothing
    // is called.
    RewardedVideoRequest::Show(VideoReason::X2_REWARD_DAILY_LOGIN,
                               [self = engine::Ref<ClaimDailyLoginController>(this)](ShowResult result) {
                                   if (ClaimDailyLoginController* popup = self.get()) popup->HandleShowResult(result);
                               });
}

void ClaimDailyLoginController::HandleShowResult(ShowResult result) {
    DataController* root = DataController::Instance();
    // An unfinished video leaves doubled_ false and the button in place, so the player can try
    // again. After a finished one, further results are ignored until Init resets the flag.
    if (result != ShowResult::Finished || doubled_ || !root) return;
    doubled_ = true;
    UserProfileController& profile = root->UserProfile();
    const DailyLogin& day = dailyLogin;
    if (day.IsStoneReward()) {
        profile.UpdateStone(stoneReward, day.Amount);
    } else {
        profile.UpdateReward(day.RewardType, day.Amount);
        if (day.RewardType == REWARD::GOLD) GameAnalytics::LogEarnCoin("double_daily_reward", day.Amount);
        if (day.RewardType == REWARD::GEM) GameAnalytics::LogEarnGem("double_daily_reward", day.Amount);
    }
    ClaimDailyLoginViewer* viewer = claimViewer.get();
    // The reward has been granted by now, so without a viewer just the effects are lost.
    if (!viewer) return;
    const engine::Object* from = viewer->transReward.get();
    RewardFlyIn::Fly(day.RewardType, RewardFlyIn::PointOf(from, *this), day.Amount);
    // The lambda below holds its own copy of this reference. With an amount of 50 the text counts
    // from 50 to 100, while the fly-in above gets the 50 just added.
    engine::Ref<engine::ui::Text> amount = viewer->txtAmountReward;
    GameUtils::ChangeText([amount](const std::string& text) { ScreenParts::SetText(amount, text); }, day.Amount,
                          2 * day.Amount, 1.f, amount);
    ScreenParts::Show(viewer->btnX2Value, false);
}

void ClaimDailyLoginController::OnClickClose() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The popup is hidden, not destroyed, and Init fills it afresh for the next reward.
    object().setActive(false);
}
