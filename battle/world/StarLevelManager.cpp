/*
 * Decides which stars a battle earned and saves them. InitCondition builds the list of checks,
 * whose order fixes the order of the 0 and 1 entries in the results. GetAndSaveStarAchieved builds
 * it if needed, evaluates it and compares the count with the stored one before saving.
 */
#include "battle/world/StarLevelManager.h"

#include "foundation/core/enums/QuestEnums.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"

#include <numeric>

namespace Quillor::System::Star {

bool HpHeroCondtion::CheckStar() const {
    const int max = hpMax_ ? hpMax_() : 0;
    if (max <= 0) return false;
    const int lost = hpMinusTotal_ ? hpMinusTotal_() : 0;
    // With a maximum of 1000, losing 299 earns the star and losing 300 does not.
    return static_cast<float>(lost) / static_cast<float>(max) < kShare;
}

void StarLevelManager::InitCondition() {
    condtionStar.clear();
    // Stays 0 without a record; no time of zero or more is below that, so the time star is then
    // lost.
    int timeToPass = 0;
    const LevelConfig& config = GameDatabase::Instance().levelConfigManager.GetLevelConfig(Context::levelSelect);
    // By value: a record list out of difficulty order must not lend another difficulty's time.
    if (const LevelDifficultData* record = config.GetLevelDifficultData(Context::difficultSelect)) {
        timeToPass = record->timeToPass;
    }
    condtionStar.push_back(std::make_unique<DefaultCondtion>());
    // The lambdas read the callbacks at each check, so these may be set after this call.
    condtionStar.push_back(std::make_unique<TimeCondition>([this] { return timePlay ? timePlay() : 0; }, timeToPass));
    condtionStar.push_back(std::make_unique<HpHeroCondtion>([this] { return hpMinusTotal ? hpMinusTotal() : 0; },
                                                            [this] { return hpMax ? hpMax() : 0; }));
    isInit = true;
}

std::vector<int> StarLevelManager::GetStarAchieved() {
    std::vector<int> stars;
    for (const auto& condition : condtionStar) stars.push_back(condition->CheckStar() ? 1 : 0);
    return stars;
}

std::vector<int> StarLevelManager::GetAndSaveStarAchieved(int level, LEVEL_DIFFICULT difficult) {
    if (!isInit) InitCondition();
    const std::vector<int> stars = GetStarAchieved();
    const int count = std::accumulate(stars.begin(), stars.end(), 0);
    // Read before SetStar, so the quest gets the gain over the earlier result: stored 1 and count
    // 3 advance it by 2.
    const int stored = PlayerPrefManager::GetNumberStar(level, difficult);
    if (stored < count) {
        if (DataController* data = DataController::Instance()) {
            data->UserProfile().UpdateQuest(TYPE_QUEST::COLLECT_STAR, count - stored);
        }
    }
    if (count >= stored) PlayerPrefManager::SetStar(level, difficult, stars);
    PlayerPrefManager::SetStarCurrentLevel(stars);
    return stars;
}

} // namespace Quillor::System::Star
