#pragma once

#include <vector>

struct DailyQuest;

// The day of the daily quests, as the panel and its badge share it. One rule finds a new day for
// both: the refresh flag "today_refesh_quest_daily", which only the day change clears (at start
// for a later date than the last run's, and at midnight while running). A run that never reached
// the lobby leaves the flag clear, so the next run of the day still draws.
namespace DailyQuestDay {

// The day's quests in row order, each with its record; a stored id the data lacks is skipped.
std::vector<const DailyQuest*> CurrentQuests();
// How many of the current quests are claimed.
int ClaimedCount();
// Whether the clear-all reward can be claimed: enough quests claimed, and not claimed today.
bool CanClaimAll();
// Whether the current quest can be claimed: done and not claimed.
bool CanClaim(const DailyQuest& quest);
// Whether today's quests are still to be drawn.
bool CanRefreshAll();
// A new day's quests: the clear-all and every claim cleared, each row drawn again in turn.
void ResetAll();
// ResetAll and the refresh flag, once a day; whether it drew.
bool RefreshForNewDay();

} // namespace DailyQuestDay
