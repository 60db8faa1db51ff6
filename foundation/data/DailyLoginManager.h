#pragma once

#include "foundation/data/DailyLogin.h"
#include "foundation/data/RecordTable.h"

#include <vector>

// The login calendar, one record per day in cycle order.
struct DailyLoginManager final : RecordTable<DailyLoginManager, DailyLogin> {
    const std::vector<DailyLogin>& GetAllDataDailyLogin() const { return listDailyLogin; }
    int GetNumberDayDailyLogin() const { return static_cast<int>(listDailyLogin.size()); }
    // The record of a Day (its map is built on the first call). A day the calendar does not
    // hold is a data error: it throws RecordNotFoundError. Screens that walk the calendar
    // index listDailyLogin by cycle position instead.
    const DailyLogin& GetDailyQuestById(int day) const;

    std::vector<DailyLogin> listDailyLogin;
    static constexpr RecordList<DailyLoginManager, DailyLogin> records{"listDailyLogin",
                                                                       &DailyLoginManager::listDailyLogin};
};
