#include "foundation/data/DailyLoginManager.h"

#include "foundation/data/DataProblem.h"

const DailyLogin& DailyLoginManager::GetDailyQuestById(int day) const {
    const auto position = dictDailyLogin_.Find(listDailyLogin, day, [](const DailyLogin& d) { return d.Day; });
    if (!position) throw RecordNotFoundError("dailyLoginManager", day);
    return listDailyLogin[*position];
}
