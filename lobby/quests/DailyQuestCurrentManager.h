#pragma once

#include "foundation/core/enums/QuestEnums.h"
#include "foundation/core/helpers/Singleton.h"

#include <vector>

struct DailyQuest;
class GameDatabase;

// The day's seven daily quests and the progress counters behind them. Progress is counted per
// kind of action, whether or not a current quest has that kind; a counter starts again at 0
// when a quest of its kind is drawn. The quests are drawn once (at most one per group, each
// fitting the highest hero level) and kept in the store, so every scene's manager shows the
// same seven.
class DailyQuestCurrentManager final : public Singleton<DailyQuestCurrentManager> {
public:
    static constexpr int kRows = 7;

    // Adds amount to the kind's counter, stores it at once and raises the DAILY_QUEST badge.
    void UpdateQuestDaily(TYPE_DAILY_QUEST type, int amount);
    const std::vector<int>& GetIdQuests() const { return lsIdQuest_; }
    // Draws a new quest for one row, of a group none of the seven has; nothing changes when
    // no such quest fits. Whether it drew (a re-roll that draws nothing costs nothing).
    bool ResetQuest(int index);
    // The highest level over the database's heroes, 0 without heroes.
    int GetLevelHeroMax() const;

    // The stored list, or the first draw when there is none.
    void InitFirst();
    void awake() override;

private:
    const GameDatabase& database() const;
    // The day's candidates, shuffled, less those of the current quests' groups.
    std::vector<const DailyQuest*> FreeCandidates() const;
    // A stored list may name quests the data no longer has, or too few: those rows are drawn.
    void RepairStoredList();
    void Store() const;

    std::vector<int> lsIdQuest_;
    bool initialised_ = false;
};
