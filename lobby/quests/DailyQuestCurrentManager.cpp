/*
 * Holds the day's quest ids, taken from the store or drawn when nothing is stored, and replaces
 * single rows of them. Re-rolls and the repair of a stored list both pick through FreeCandidates,
 * which looks at the whole current list, so each draw sees the ones before it. New picks are
 * written back through Store, and InitFirst has to run before rows are read or re-rolled.
 */
#include "lobby/quests/DailyQuestCurrentManager.h"

#include "engine/core/Log.h"
#include "foundation/core/helpers/MzU.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/SavedDailyQuestProgress.h"
#include "foundation/save/UserProfileController.h"

#include <algorithm>

using PP = PlayerPrefManager;

void DailyQuestCurrentManager::awake() { InitFirst(); }

// Falls back to the shared instance, so quests can be drawn without a DataController.
const GameDatabase& DailyQuestCurrentManager::database() const {
    const DataController* root = DataController::Instance();
    return root ? root->GameDataBase() : GameDatabase::Instance();
}

void DailyQuestCurrentManager::UpdateQuestDaily(TYPE_DAILY_QUEST type, int amount) { PP::SetAmountDailyQuest(type, amount); }

int DailyQuestCurrentManager::GetLevelHeroMax() const {
    const DataController* root = DataController::Instance();
    int highest = 0;
    for (const Character& hero : database().characterConfigManager.GetAllCharacter()) {
        // With a profile loaded, a hero it has no level for counts as level 1.
        const int level = root ? root->UserProfile().dataPlayer().levelHeroes.get(hero.ID, 1) : PP::GetLevelHero(hero.ID);
        highest = std::max(highest, level);
    }
    return highest;
}

void DailyQuestCurrentManager::InitFirst() {
    // Both awake and a direct call may get here; the flag keeps the second from replacing the
    // list.
    if (initialised_) return;
    initialised_ = true;
    if (auto stored = PP::GetIdDailyQuest()) {
        lsIdQuest_ = std::move(*stored);
        RepairStoredList();
        return;
    }
    DailyQuestList candidates = database().dailyRequestManager.GetDailyQuestCanRandom(GetLevelHeroMax());
    // Shuffling before the cut at kRows makes the choice random: of ten candidates, the first
    // seven after the shuffle are kept.
    MzU::Shuffle(candidates);
    lsIdQuest_.clear();
    for (const DailyQuest* quest : candidates) {
        if (static_cast<int>(lsIdQuest_.size()) == kRows) break;
        lsIdQuest_.push_back(quest->ID);
    }
    if (static_cast<int>(lsIdQuest_.size()) < kRows) {
        engine::Log::warning("DailyQuestCurrentManager: only ", lsIdQuest_.size(), " quest groups fit hero level ",
                             GetLevelHeroMax(), "; the day has fewer quests");
    }
    Store();
}

std::vector<const DailyQuest*> DailyQuestCurrentManager::FreeCandidates() const {
    const DailyQuestManager& table = database().dailyRequestManager;
    DailyQuestList candidates = table.GetDailyQuestCanRandom(GetLevelHeroMax());
    MzU::Shuffle(candidates);
    for (int id : lsIdQuest_) {
        const DailyQuest* current = table.GetDailyQuestById(id);
        // Erasing a single match per listed quest relies on the candidates holding at most one
        // quest per group. With nine candidate groups, seven of them in use, two quests remain.
        auto it = std::find_if(candidates.begin(), candidates.end(), [&](const DailyQuest* q) {
            return q->ID == id || (current && q->Group == current->Group);
        });
        if (it != candidates.end()) candidates.erase(it);
    }
    return candidates;
}

bool DailyQuestCurrentManager::ResetQuest(int index) {
    if (index < 0 || index >= static_cast<int>(lsIdQuest_.size())) {
        engine::Log::error("DailyQuestCurrentManager: no daily quest in row ", index);
        return false;
    }
    // The row being replaced is still in the list here, so its own group is excluded too and a
    // re-roll brings a different kind of task group.
    const auto candidates = FreeCandidates();
    if (candidates.empty()) return false;
    const DailyQuest* chosen = MzU::GetRandom(candidates);
    lsIdQuest_[static_cast<std::size_t>(index)] = chosen->ID;
    chosen->ResetAmountCurrent(SavedDailyQuestProgress::Instance());
    Store();
    return true;
}

void DailyQuestCurrentManager::RepairStoredList() {
    const DailyQuestManager& table = database().dailyRequestManager;
    bool changed = false;
    for (std::size_t row = 0; row < lsIdQuest_.size(); ++row) {
        if (table.GetDailyQuestById(lsIdQuest_[row])) continue;
        engine::Log::error("save: \"daily_quest\" names quest ", lsIdQuest_[row], ", which the data has not; drawing row ",
                           row, " again");
        // Asked again for each row, because the previous draw has just taken another group.
        const auto candidates = FreeCandidates();
        // With nothing to draw, the unknown id stays in its row, and readers have to skip it.
        if (candidates.empty()) continue;
        const DailyQuest* chosen = MzU::GetRandom(candidates);
        lsIdQuest_[row] = chosen->ID;
        chosen->ResetAmountCurrent(SavedDailyQuestProgress::Instance());
        changed = true;
    }
    // Each pass adds one quest or breaks, so the loop ends even when too few groups fit.
    while (static_cast<int>(lsIdQuest_.size()) < kRows) {
        const auto candidates = FreeCandidates();
        if (candidates.empty()) break;
        engine::Log::warning("save: \"daily_quest\" holds ", lsIdQuest_.size(), " quests; drawing another");
        const DailyQuest* chosen = MzU::GetRandom(candidates);
        lsIdQuest_.push_back(chosen->ID);
        chosen->ResetAmountCurrent(SavedDailyQuestProgress::Instance());
        changed = true;
    }
    if (changed) Store();
}

void DailyQuestCurrentManager::Store() const { PP::SetIdDailyQuest(lsIdQuest_); }
