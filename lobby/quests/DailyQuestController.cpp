/*
 * Fills the daily quest panel and pays out its rewards. SetUpQuest redraws all the rows from the
 * saved progress and claim marks, and the methods that change these call it afterwards, so the
 * view keeps no state of its own to correct. A claim checks that the reward is due, saves the mark
 * with the reward, and then redraws. A change of day goes through DailyQuestDay before the rows
 * are read.
 */
#include "lobby/quests/DailyQuestController.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/SavedDailyQuestProgress.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "lobby/chest/ChestOpenController.h"
#include "lobby/quests/DailyQuestCurrentManager.h"
#include "lobby/quests/DailyQuestDay.h"
#include "lobby/quests/DailyQuestElement.h"
#include "lobby/quests/DailyQuestPanelReset.h"
#include "lobby/quests/DailyQuestViewer.h"

#include <vector>

using PP = PlayerPrefManager;

namespace {

constexpr int kNeeded = GameConst::DailyQuest::QUEST_NUMBER_TO_COMPLELED;

} // namespace

void DailyQuestController::InitFirst() {
    AbsExtraScreenController::InitFirst();
    // The viewer has to be found before Init below, because SetUpQuest does nothing without one.
    dailyQuestView = object().getComponent<DailyQuestViewer>();
    if (DailyQuestViewer* viewer = dailyQuestView.get()) viewer->InitConstant(*this);
    if (DailyQuestPanelReset* reset = panelReset.get()) reset->InitFirst();
    // Init covers a day that changed before the panel was set up; this covers one that changes
    // while the panel exists.
    listening_.on(EventGlobalManager::Instance().newDay, this, &DailyQuestController::OnNewDay);
    Init();
}

void DailyQuestController::Init() {
    AbsExtraScreenController::Init();
    // Must come before SetUpQuest, or the rows would be drawn from the previous day's quests and
    // claims.
    DailyQuestDay::RefreshForNewDay();
    SetUpQuest();
}

void DailyQuestController::Refresh() {
    AbsExtraScreenController::Refresh();
    if (DailyQuestViewer* viewer = dailyQuestView.get()) viewer->Refresh();
}

void DailyQuestController::OnNewDay() {
    DailyQuestDay::RefreshForNewDay();
    SetUpQuest();
}

int DailyQuestController::GetProgresstClearAll() const { return DailyQuestDay::ClaimedCount(); }

void DailyQuestController::SetUpQuest() {
    DailyQuestViewer* viewer = dailyQuestView.get();
    if (!viewer) return;
    const std::vector<const DailyQuest*> quests = DailyQuestDay::CurrentQuests();
    const DailyQuestProgress& progress = SavedDailyQuestProgress::Instance();
    // These hold row numbers in three groups: ready to claim, still open, and claimed. With five
    // quests, number 3 ready and number 1 claimed, the final order is 3, 0, 2, 4, 1.
    std::vector<int> toClaim, open, claimed;
    // Row i is filled from quest i. The sorting below works on these numbers, so a row's number
    // stays the quest's index, which is also what ClaimQuest expects, wherever the row is shown.
    viewer->rows.Refill(static_cast<int>(quests.size()), [&](DailyQuestElement& row, int i) {
        const DailyQuest& quest = *quests[static_cast<std::size_t>(i)];
        row.SetReward(quest.RewardType, quest.RewardNumber);
        row.SetTitleAndContent(quest.GetContent());
        row.SetProgressGame(quest.GetAmountCurrent(progress), quest.AmountRequest);
        const bool isClaimed = PP::IsClaimDailyQuest(quest.ID);
        row.SetStateComplete(isClaimed);
        (isClaimed ? claimed : DailyQuestDay::CanClaim(quest) ? toClaim : open).push_back(i);
    });
    toClaim.insert(toClaim.end(), open.begin(), open.end());
    toClaim.insert(toClaim.end(), claimed.begin(), claimed.end());
    // By now toClaim holds every row number exactly once, since each row went into one group and
    // the other two were appended.
    viewer->rows.Order(toClaim);
    viewer->SetProgressAll(GetProgresstClearAll(), kNeeded, PP::IsClaimQuestAll());
}

void DailyQuestController::ClaimQuest(int index) {
    const std::vector<const DailyQuest*> quests = DailyQuestDay::CurrentQuests();
    DataController* root = DataController::Instance();
    // An index outside today's list, or no data root to pay into, ends the claim silently and
    // before anything is saved.
    if (index < 0 || index >= static_cast<int>(quests.size()) || !root) return;
    const DailyQuest& quest = *quests[static_cast<std::size_t>(index)];
    // Checked again at the click, since the button may show an older state; this stops a second
    // payment for the same quest.
    if (!DailyQuestDay::CanClaim(quest)) {
        engine::Log::warning("daily quests: quest ", quest.ID, " is claimed or not done; nothing to claim");
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    {
        // The mark and the reward belong to one save, so a quest is not stored as claimed without
        // its reward or the reverse. The inner block ends the group before the logging and the
        // redraw.
        engine::Prefs::Group save(engine::Prefs::instance());
        PP::SetClaimedDailyQuest(quest.ID, true);
        root->UserProfile().UpdateReward(quest.RewardType, quest.RewardNumber);
    }
    // Only gold and gems are logged as earned; other reward types are paid without an entry.
    if (quest.RewardType == REWARD::GOLD) GameAnalytics::LogEarnCoin("daily_quest_reward", quest.RewardNumber);
    if (quest.RewardType == REWARD::GEM) GameAnalytics::LogEarnGem("daily_quest_reward", quest.RewardNumber);
    // The fly-in starts before the redraw, which moves the claimed row into the last group.
    SetUpFx(index, quest.RewardType, quest.RewardNumber);
    SetUpQuest();
}

void DailyQuestController::ClaimQuestAll() {
    // The chest is opened only past this check, so repeated clicks on the same day give one chest.
    if (!DailyQuestDay::CanClaimAll()) {
        engine::Log::warning("daily quests: the clear-all reward is claimed today or not reached");
        return;
    }
    {
        // The chest panel opens at once and grants as it opens: mark and grant save together.
        engine::Prefs::Group save(engine::Prefs::instance());
        PP::SetIsClaimQuestAll(true);
        ChestOpenController::OpenChest(ID_CHEST::DAILY_CHEST, 1, true);
    }
    // Redraws the clear-all row as claimed; its claim button goes away with this.
    SetUpQuest();
}

bool DailyQuestController::ResetQuest(int index) {
    const bool drew = DailyQuestCurrentManager::Instance().ResetQuest(index);
    // The rows are redrawn whether or not a new quest was drawn; the result only tells the caller
    // which it was.
    SetUpQuest();
    return drew;
}

void DailyQuestController::ShowResetPanel(DailyQuestElement& row) {
    if (DailyQuestPanelReset* reset = panelReset.get()) reset->InitReset(row);
}

void DailyQuestController::SetUpFx(int row, REWARD kind, int amount) {
    // `row` is the quest's index, as in ClaimQuest, and the viewer turns it into the place the
    // reward flies from.
    if (DailyQuestViewer* viewer = dailyQuestView.get()) RewardFlyIn::Fly(kind, viewer->GetTranformReward(row), amount);
}
