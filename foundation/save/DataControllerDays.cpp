/*
 * Tells whether a new calendar day has begun and resets what is granted once a day, taking the
 * current time from the tamper-free clock. SaveTimeSession keeps the previous session's date in a
 * second, temporary slot; the two InitData methods compare with that slot, so they can still see
 * the day change after the main date has moved on to now.
 */
#include "engine/core/Clock.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"

#include <tuple>

using PP = PlayerPrefManager;

namespace {

engine::DateTime today() { return engine::Clocks::tamperFree().now(); }

} // namespace

bool DataController::IsNewDay(const engine::DateTime& day, const engine::DateTime& reference) {
    // Compares year, then month, then day, ignoring the time of day: 1 January 2025 is newer than
    // 31 December 2024. An earlier date is never new.
    return std::make_tuple(day.year(), day.month(), day.day()) >
           std::make_tuple(reference.year(), reference.month(), reference.day());
}

bool DataController::IsNewDay() const { return IsNewDay(today(), PP::DaySessionPrevious()); }

void DataController::SaveTimeSession() {
    // Must come first, as the next write replaces the date copied here.
    PP::SetTempDaySessionPrevious(PP::DaySessionPrevious());
    PP::SetDaySessionPrevious(today());
}

void DataController::ResetNewDay() {
    SaveTimeSession();
    PP::SetToDayClaimReward(false);
    PP::SetToDayRefreshQuestDaily(false);
    PP::SetTimeWatchFreeCoin(0);
    PP::SetTimeWatchFreeFuel(0);
    PP::SetTimeOpenFreeChest(0);
    // Sent last, so listeners read values already reset.
    EventGlobalManager::Instance().newDay.dispatch();
}

void DataController::InitDataNeedReset() {
    if (!IsNewDay(today(), PP::TempDaySessionPrevious())) return;
    PP::SetToDayClaimReward(false);
    PP::SetToDayRefreshQuestDaily(false);
}

// The free-reward waits of a new day start at its midnight, a time of no particular zone.
void DataController::InitDataFreeChest() {
    const engine::DateTime now = today();
    if (!IsNewDay(now, PP::TempDaySessionPrevious())) return;
    const engine::DateTime midnight{now.date().ticks, engine::DateTimeKind::Unspecified};
    PP::SetDayStartCountFreeChest(midnight);
    PP::SetTimeWatchFreeCoin(0);
    PP::SetDayStartCountFreeCoin(midnight);
    PP::SetTimeWatchFreeFuel(0);
    PP::SetDayStartCountFreeFuel(midnight);
    PP::SetTimeOpenFreeChest(0);
}
