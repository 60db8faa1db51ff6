/*
 * Runs the login calendar from the saved profile: InitFirst loads the day records and has the
 * viewer make its cells, and Init reads the player's position and draws it through SetUpGift. A
 * claim checks the saved state again, saves the grant together with the calendar's progress, then
 * updates the view and starts a routine that opens the popup. The members indexDayRewarded and
 * numberRoundLogin are copies for drawing, and the profile decides what a claim grants.
 */
#include "lobby/dailylogin/DailyLoginController.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "lobby/dailylogin/DailyLoginViewer.h"

#include <string>

using PP = PlayerPrefManager;

void DailyLoginController::InitFirst() {
    AbsExtraScreenController::InitFirst();
    lsDailyLoginData = GameDatabase::Instance().dailyLoginManager.GetAllDataDailyLogin();
    dailyLoginViewer = object().getComponent<DailyLoginViewer>();
    if (DailyLoginViewer* viewer = dailyLoginViewer.get()) {
        viewer->InitConstant(*this, static_cast<int>(lsDailyLoginData.size()));
    }
    // Comes last because SetUpGift needs both the records and the cells; the viewer ignores an
    // index that has no cell.
    Init();
}

void DailyLoginController::Init() {
    AbsExtraScreenController::Init();
    const DataPlayer& player = DataController::Instance()->UserProfile().dataPlayer();
    indexDayRewarded = player.indexDayRewardIndex;
    numberRoundLogin = player.numberRoundLogin;
    SetUpGift();
}

void DailyLoginController::SetUpGift() {
    DailyLoginViewer* viewer = dailyLoginViewer.get();
    if (!viewer) return;
    const int days = static_cast<int>(lsDailyLoginData.size());
    const bool claimedToday = PP::ToDayClaimReward();
    for (int i = 0; i < days; ++i) {
        const DailyLogin& day = lsDailyLoginData[static_cast<std::size_t>(i)];
        // Day numbers count on over the rounds: with seven days the third round reads 15 to 21.
        viewer->SetDayCount(i, day.Day + days * numberRoundLogin);
        viewer->SetItemNumber(i, day.Amount);
        viewer->SetItemImage(i, day.icon);
        // With index 2 and today unclaimed, cells 0 and 1 are claimed, cell 2 can be claimed and
        // the later ones wait. After that claim the saved index is 3, so cells 0 to 2 are claimed
        // and none can be pressed until the daily flag clears.
        const bool claimed = i < indexDayRewarded;
        viewer->SetRewarded(i, claimed);
        viewer->SetHightlight(i, !claimed && day.HightLight);
        viewer->SetStateClaim(i, i == indexDayRewarded && !claimedToday);
    }
    // The bound keeps the panel's button off when the index is past the last record and no cell
    // could answer it.
    viewer->SetClaimable(indexDayRewarded < days && !claimedToday);
}

void DailyLoginController::OnClaimReward() {
    DataController* root = DataController::Instance();
    if (!root) return;
    UserProfileController& profile = root->UserProfile();
    // Read from the profile and kept in a local, because UpdateDayLogin below moves the saved
    // index on while the view still needs the day just claimed.
    const int index = profile.dataPlayer().indexDayRewardIndex;
    if (PP::ToDayClaimReward()) {
        engine::Log::warning("daily login: today's reward is already claimed");
        return;
    }
    if (index < 0 || index >= static_cast<int>(lsDailyLoginData.size())) return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    indexDayRewarded = index;
    // A copy, which the popup routine then takes by value, so it holds its own record through the
    // wait.
    const DailyLogin day = lsDailyLoginData[static_cast<std::size_t>(index)];

    // The stone is drawn and granted with the claim, never later: the popup only shows it.
    const Stone* stone = day.IsStoneReward() ? day.GetStone(GameDatabase::Instance().stoneManager) : nullptr;
    if (day.IsStoneReward() && !stone) engine::Log::error("daily login: the data has no stone for day ", day.Day);
    // A missing stone becomes -1. The claim still goes through without a grant, so the calendar
    // moves past that day.
    const int stoneId = stone ? stone->ID : -1;
    {
        // The grant, the calendar step and the daily flag belong in one group: a flag saved
        // without the grant would lose the reward, and a grant saved without the flag could be
        // claimed twice.
        engine::Prefs::Group save(engine::Prefs::instance());
        if (stone) {
            profile.UpdateStone(stoneId, day.Amount);
        } else if (!day.IsStoneReward()) {
            profile.UpdateReward(day.RewardType, day.Amount);
        }
        profile.UpdateDayLogin();
        PP::SetToDayClaimReward(true);
    }
    if (day.RewardType == REWARD::GOLD) GameAnalytics::LogEarnCoin("daily_reward", day.Amount);
    if (day.RewardType == REWARD::GEM) GameAnalytics::LogEarnGem("daily_reward", day.Amount);

    if (DailyLoginViewer* viewer = dailyLoginViewer.get()) {
        // Just the claimed cell changes here; the rest of the calendar is redrawn from the saved
        // index at the next Init.
        viewer->SetRewarded(index, true);
        viewer->SetHightlight(index, false);
        viewer->SetStateClaim(index, false);
        viewer->SetClaimable(false);
        RewardFlyIn::Fly(day.RewardType, viewer->GetTransform(index), day.Amount);
    }
    root->InitNotificationNewDay();
    startRoutine(DelayShowX2Reward(day, stoneId));
}

// The popup waits while a reward flies to its counter.
engine::Routine DailyLoginController::DelayShowX2Reward(DailyLogin day, int stoneId) {
    const auto icons = GameDatabase::Instance().dataResource.lsRewardIcon.size();
    // Types with an icon in the list wait, the others open the popup at once. With three icons,
    // types 0 to 2 wait two seconds and type 3 does not; a negative type would turn into a huge
    // unsigned value and skip the wait too.
    if (static_cast<std::size_t>(day.RewardType) < icons) co_await engine::Wait::seconds(2.0);
    // The viewer is fetched after the wait, not carried across it.
    if (DailyLoginViewer* viewer = dailyLoginViewer.get()) viewer->OpenPanelClaim(day, stoneId);
}

void DailyLoginController::OnClickClose() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    SetActivePanel(false);
}
