#pragma once

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/events/EventEnums.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/save/PlayerPrefsX.h"

#include <algorithm>
#include <limits>
#include <string>

// The few steps every save accessor is made of; shared by the PlayerPrefManager sources only.
namespace SaveStore {

inline engine::Prefs& store() { return engine::Prefs::instance(); }

inline void storeInt(const std::string& key, int value) {
    store().setInt(key, value);
    store().flush();
}

// Reads the stored int (absent: 0), adds, stores and flushes. Counters such as the damage dealt
// today run past the int range in long sessions: the sum stops at the limit instead of wrapping.
inline void addInt(const std::string& key, int amount) {
    const long long sum = static_cast<long long>(PlayerPrefsX::GetInt(key, 0)) + amount;
    storeInt(key, static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max())));
}

inline void storeFlag(const std::string& key, bool value) { PlayerPrefsX::SetBool(key, value); }

inline void raiseBadge(ID_EVENT_NOTIFY kind) { EventGlobalManager::Instance().delegateUpdateNotify.dispatch(kind); }

// Absent or unreadable dates read as the tamper-free clock's current time.
inline engine::DateTime readDate(const std::string& key) {
    return PlayerPrefsX::GetDateTime(key, engine::Clocks::tamperFree().now());
}

inline void storeDate(const std::string& key, const engine::DateTime& time) { PlayerPrefsX::SetDateTime(key, time, true); }

} // namespace SaveStore
