/*
 * Fills the achievement rows and pays out their tiers. A row's index is the achievement's position
 * in the data table and stays so however the rows are sorted on screen, while a claim finds its
 * achievement by id. The saved claim count drives the rest: it selects the tier a row shows, the
 * reward paid and the stars lit. SetUpJob refills and sorts all rows, whereas a claim refills just
 * its own.
 */
#include "lobby/quests/QuestController.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "lobby/badges/QuestNotify.h"
#include "lobby/quests/QuestElement.h"
#include "lobby/quests/QuestViewer.h"

#include <vector>

using PP = PlayerPrefManager;

namespace {

const std::vector<Quest>& Quests() { return GameDatabase::Instance().questManager.GetAllQuest(); }

// Claims are counted per quest type, not per id; the count doubles as the index of the next tier
// to claim.
int Claims(const Quest& quest) { return PP::GetNumberClaimQuest(quest.TypeQuest); }

// Needs a live DataController, so ClaimJobReward checks for one before calling this.
const DataPlayer& Player() { return DataController::Instance()->UserProfile().dataPlayer(); }

} // namespace

void QuestController::InitFirst() {
    AbsExtraScreenController::InitFirst();
    // The view must be found and given its controller before Init, which fills the rows through
    // it.
    questView = object().getComponent<QuestViewer>();
    if (QuestViewer* viewer = questView.get()) viewer->InitConstant(*this);
    Init();
}

void QuestController::Init() {
    AbsExtraScreenController::Init();
    SetUpJob();
}

void QuestController::Refresh() {
    AbsExtraScreenController::Refresh();
    if (QuestViewer* viewer = questView.get()) viewer->Refresh();
}

void QuestController::SetUpJob() {
    QuestViewer* viewer = questView.get();
    if (!viewer) return;
    const auto& quests = Quests();
    viewer->rows.Refill(static_cast<int>(quests.size()), [this](QuestElement&, int row) { SetUpRow(row); });
    std::vector<int> claimable, open, finished;
    for (int row = 0; row < static_cast<int>(quests.size()); ++row) {
        const Quest& quest = quests[static_cast<std::size_t>(row)];
        if (QuestNotify::CanClaim(quest, Player())) {
            claimable.push_back(row);
        } else if (Claims(quest) >= static_cast<int>(quest.Amount.size())) {
            finished.push_back(row);
        } else {
            open.push_back(row);
        }
    }
    // The claimable list grows into the full order: claimable, then open, then finished, each in
    // table order. If row 0 is finished, 1 and 3 open and 2 claimable, the order is 2, 1, 3, 0.
    claimable.insert(claimable.end(), open.begin(), open.end());
    claimable.insert(claimable.end(), finished.begin(), finished.end());
    viewer->rows.Order(claimable);
}

void QuestController::SetUpRow(int row) {
    QuestViewer* viewer = questView.get();
    QuestElement* element = viewer ? viewer->rows.At(row) : nullptr;
    if (!element) return;
    const Quest& quest = Quests()[static_cast<std::size_t>(row)];
    // With three tiers and one claimed, tier is 1: the second tier's reward and target are shown
    // and one of three stars is lit.
    const int tier = Claims(quest);
    const int tiers = static_cast<int>(quest.Amount.size());
    const RewardItem reward = quest.GetReward(tier);
    element->id = quest.ID;
    element->SetReward(reward.typeReward, reward.numberReward);
    element->SetTittleAndContent(quest.GetName(tier));
    element->SetProgressGame(Player().dataQuest.get(quest.TypeQuest, 0), quest.GetAmount(tier));
    element->SetStarReward(tiers, tier);
    element->SetStateClaim(tier < tiers);
}

void QuestController::ClaimJobReward(int row, int idQuest) {
    const Quest* quest = GameDatabase::Instance().questManager.GetQuestById(idQuest);
    DataController* root = DataController::Instance();
    if (!quest || !root) {
        engine::Log::error("achievements: no achievement ", idQuest, " to claim");
        return;
    }
    if (!QuestNotify::CanClaim(*quest, Player())) {
        engine::Log::warning("achievements: achievement ", idQuest, " has no tier to claim");
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    // Read before the claim is recorded, because recording it changes the count that selects the
    // tier.
    const RewardItem reward = quest->GetReward(Claims(*quest));
    {
        engine::Prefs::Group save(engine::Prefs::instance());
        root->UserProfile().UpdateReward(reward.typeReward, reward.numberReward);
        PP::SetNumberClaimQuest(quest->TypeQuest, 1);
    }
    if (reward.typeReward == REWARD::GEM) GameAnalytics::LogEarnGem("achievement_reward", reward.numberReward);
    if (reward.typeReward == REWARD::GOLD) GameAnalytics::LogEarnCoin("achievement_reward", reward.numberReward);
    SetUpFx(row, reward.numberReward);
    // Refills the row for its next tier without sorting again, so it keeps its place until the
    // next SetUpJob.
    SetUpRow(row);
}

// Every achievement reward flies as gems: the achievements pay gems.
void QuestController::SetUpFx(int row, int amount) {
    if (QuestViewer* viewer = questView.get()) RewardFlyIn::Fly(REWARD::GEM, viewer->GetTranformReward(row), amount);
}
