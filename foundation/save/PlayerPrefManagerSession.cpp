/*
 * Keeps the state that spans play sessions: start times and counts of the free offers, session
 * dates, first-run flags, install data and tutorial marks. Dates go through readDate and
 * storeDate, numbers and flags through storeInt and storeFlag, and the preference store holds the
 * only copy. Nothing here compares dates or resets a value when the day changes; callers read a
 * date, decide, and then call the matching setter or reset.
 */
#include "foundation/core/ui/TextFormat.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/SaveStore.h"

using namespace SaveStore;

// With no date stored this returns the current time and does not save it, so a later read gives a
// later time and the elapsed time stays near zero. Counting starts once SetDayStartCountFreeCoin
// or ResetTimeFreeCoin has stored a date. The fuel and chest dates work the same way.
engine::DateTime PlayerPrefManager::DayStartCountFreeCoin() { return readDate("free_coin"); }
void PlayerPrefManager::SetDayStartCountFreeCoin(const engine::DateTime& time) { storeDate("free_coin", time); }
// Restarts the count from the tamper-free clock, the same one readDate falls back to. The number
// kept by SetTimeWatchFreeCoin is left alone and must be reset separately.
void PlayerPrefManager::ResetTimeFreeCoin() { storeDate("free_coin", engine::Clocks::tamperFree().now()); }

engine::DateTime PlayerPrefManager::DayStartCountFreeFuel() { return readDate("free_fuel"); }
void PlayerPrefManager::SetDayStartCountFreeFuel(const engine::DateTime& time) { storeDate("free_fuel", time); }
void PlayerPrefManager::ResetTimeFreeFuel() { storeDate("free_fuel", engine::Clocks::tamperFree().now()); }

engine::DateTime PlayerPrefManager::DayStartCountFreeChest() { return readDate("free_chest"); }
void PlayerPrefManager::SetDayStartCountFreeChest(const engine::DateTime& time) { storeDate("free_chest", time); }
void PlayerPrefManager::ResetTimeFreeChest() { storeDate("free_chest", engine::Clocks::tamperFree().now()); }

int PlayerPrefManager::TimeWatchFreeCoin() { return PlayerPrefsX::GetInt("amount_open_free_coin", 0); }
// Stores the value as given, so a caller that counts up must read, add and write back.
void PlayerPrefManager::SetTimeWatchFreeCoin(int value) { storeInt("amount_open_free_coin", value); }

int PlayerPrefManager::TimeWatchFreeFuel() { return PlayerPrefsX::GetInt("amount_open_free_fuel", 0); }
void PlayerPrefManager::SetTimeWatchFreeFuel(int value) { storeInt("amount_open_free_fuel", value); }

int PlayerPrefManager::TimeOpenFreeChest() { return PlayerPrefsX::GetInt("amount_open_free_chest", 0); }
void PlayerPrefManager::SetTimeOpenFreeChest(int value) { storeInt("amount_open_free_chest", value); }

// The flag carries no date: once true it stays true until a caller writes false.
bool PlayerPrefManager::ToDayClaimReward() { return PlayerPrefsX::GetBool("did_claim_reward_today"); }
void PlayerPrefManager::SetToDayClaimReward(bool value) {
    storeFlag("did_claim_reward_today", value);
    raiseBadge(ID_EVENT_NOTIFY::DAILY_LOGIN);
}

engine::DateTime PlayerPrefManager::DaySessionPrevious() { return readDate(std::string(keyDayPreviousSession)); }
void PlayerPrefManager::SetDaySessionPrevious(const engine::DateTime& time) {
    storeDate(std::string(keyDayPreviousSession), time);
}

// A second date under its own key, so writing it leaves DaySessionPrevious unchanged, and the
// other way round.
engine::DateTime PlayerPrefManager::TempDaySessionPrevious() { return readDate(std::string(keyTempPreviousSession)); }
void PlayerPrefManager::SetTempDaySessionPrevious(const engine::DateTime& time) {
    storeDate(std::string(keyTempPreviousSession), time);
}

// The default is true, so a fresh save counts as the first time. MarkAsNotFirstTime stores 0,
// which GetBool reads as false because it accepts only 1 as true.
bool PlayerPrefManager::IsFirstTimePlayGame() { return PlayerPrefsX::GetBool(std::string(keyFirstTimePlay), true); }
void PlayerPrefManager::MarkAsNotFirstTime() { storeInt(std::string(keyFirstTimePlay), 0); }

bool PlayerPrefManager::IsFirstTimeInitData() { return PlayerPrefsX::GetBool(std::string(keyFirstTimeInitData), true); }
void PlayerPrefManager::SetIsFirstTimeInitData(bool value) { storeFlag(std::string(keyFirstTimeInitData), value); }

bool PlayerPrefManager::IsFirstTimeUpdate(const std::string& version) {
    return PlayerPrefsX::GetBool(formatText(keyFirstTimeUpdateGame, version), true);
}
// Must get the same version text as IsFirstTimeUpdate, since the text goes into the key.
void PlayerPrefManager::MarkAsNotFirstTimeUpdate(const std::string& version) {
    storeInt(formatText(keyFirstTimeUpdateGame, version), 0);
}

// Uses the store directly because PlayerPrefsX has no accessor for plain strings; the setter
// therefore has to flush by itself.
std::string PlayerPrefManager::GetVersionInstallGame() { return store().getString(std::string(keyVersionInstallGame), ""); }
void PlayerPrefManager::SetVersionInstallGame(const std::string& id) {
    store().setString(std::string(keyVersionInstallGame), id);
    store().flush();
}

void PlayerPrefManager::SetDayInstallGame() {
    // Takes the device clock, not the tamper-free one, and passes false for the flush. The date is
    // not flushed by this call, so a later flush has to follow.
    PlayerPrefsX::SetDateTime(std::string(keyDayInstallGame), engine::Clocks::device().now(), false);
}

int PlayerPrefManager::NewVersion() { return PlayerPrefsX::GetInt("version_new", 0); }
void PlayerPrefManager::SetNewVersion(int value) { storeInt("version_new", value); }

int PlayerPrefManager::IndexTUT() { return PlayerPrefsX::GetInt("index_Tut", 0); }
void PlayerPrefManager::SetIndexTUT(int value) { storeInt("index_Tut", value); }

bool PlayerPrefManager::IsShowCombineInstruction() { return PlayerPrefsX::GetBool("showCombineInstruction"); }
void PlayerPrefManager::SetIsShowCombineInstruction(bool value) { storeFlag("showCombineInstruction", value); }

bool PlayerPrefManager::IsShowTipReward() { return PlayerPrefsX::GetBool("showTipReward"); }
void PlayerPrefManager::SetIsShowTipReward(bool value) { storeFlag("showTipReward", value); }

bool PlayerPrefManager::IsShowTipStart() { return PlayerPrefsX::GetBool("showTipStart"); }
void PlayerPrefManager::SetIsShowTipStart(bool value) { storeFlag("showTipStart", value); }
