/*
 * Turns a failed lookup into an exception, so callers get a reference and need no null test.
 */
#include "foundation/data/DailyLoginManager.h"

#include "foundation/data/DataProblem.h"

const DailyLogin& DailyLoginManager::GetDailyQuestById(int day) const {
    if (const DailyLogin* login = FindById(day)) return *login;
    throw RecordNotFoundError("dailyLoginManager", day);
}
