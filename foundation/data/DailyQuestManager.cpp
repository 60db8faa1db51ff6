/*
 * Answers lists of pointers into listDailyQuest, so they hold only as long as that vector is not
 * changed or reloaded. The random draw shuffles such pointers and leaves the table itself in
 * order.
 */
#include "foundation/data/DailyQuestManager.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <utility>

DailyQuestList DailyQuestManager::GetDailyQuestCanRandom(int levelCurrent) const {
    DailyQuestList shuffled = Select([](const DailyQuest&) { return true; });
    // Shuffles from the end: each round swaps a random one of the first n entries into place n - 1
    // and then leaves it alone. Three quests take two rounds, n = 3 and n = 2.
    for (int n = static_cast<int>(shuffled.size()); n > 1; --n) {
        const int k = engine::Random::range(0, n);
        std::swap(shuffled[static_cast<std::size_t>(k)], shuffled[static_cast<std::size_t>(n - 1)]);
    }

    DailyQuestList result;
    for (const DailyQuest* quest : shuffled) {
        // Shuffling first makes chance decide which active quest stands for its group.
        const bool groupTaken = std::any_of(result.begin(), result.end(),
                                            [quest](const DailyQuest* kept) { return kept->Group == quest->Group; });
        if (!groupTaken && quest->CanActive(levelCurrent)) result.push_back(quest);
    }
    return result;
}

DailyQuestList DailyQuestManager::GetDailyQuestByGroup(int idGroup) const {
    return SelectEqual(&DailyQuest::Group, idGroup);
}

DailyQuestList DailyQuestManager::GetDailyQuestByGroupAndActive(int idGroup, int levelCurrent) const {
    return Select([idGroup, levelCurrent](const DailyQuest& q) {
        return q.Group == idGroup && q.LevelRequest < levelCurrent && levelCurrent < q.LevelDisable;
    });
}

DailyQuestList DailyQuestManager::GetDailyQuestCanActive(int levelCurrent) const {
    return Select([levelCurrent](const DailyQuest& q) { return q.CanActive(levelCurrent); });
}
