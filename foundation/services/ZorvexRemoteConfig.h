#pragma once

#include "engine/core/World.h"
#include "engine/services/RemoteConfig.h"

#include <map>
#include <string>
#include <string_view>

// The game's side of the remote configuration: configured once per run, fetched at start-up
// with a six-hour cache and activated when the fetch succeeds. A fetch completes on the
// service's worker thread; its handling is handed to the main thread and runs at the start of
// the next frame. Whatever the outcome, a finished fetch also starts the rewarded ads.
class ZorvexRemoteConfig final {
public:
    static constexpr double kCacheExpirationSeconds = 6.0 * 60.0 * 60.0;

    static bool isInit() { return isInit_; }
    // The getters may read the service.
    static bool InitSuccess() { return initSuccess_; }

    static void RemoteConfigFirebaseInit();
    static void FetchData();
    // Main thread.
    static void FetchComplete(const engine::services::FetchResult& fetchTask);

    // The service's value for key, or defaultValue before the configuration is set up and for
    // a key the service does not know. The game reads no key yet.
    static std::string GetStringConfig(std::string_view key, std::string_view defaultValue);
    static bool GetBoolConfig(std::string_view key, bool defaultValue);
    static float GetFloatConfig(std::string_view key, float defaultValue);
    static int GetIntConfig(std::string_view key, int defaultValue);

    static void DebugLog(std::string_view s);

    // Slots of a reloading configuration and of a second configuration source; the game
    // sets and reads none of them.
    static inline bool LoadedConfig = false;
    static inline bool LoadingConfig = false;
    static inline std::map<std::string, std::string> playfabConfig;

    // Back to an unconfigured run; every new world (a new runtime) runs it.
    static void Reset();

private:
    static bool Knows(std::string_view key);
    static void LogFailure();

    static inline bool isInit_ = false;
    static inline bool initSuccess_ = false;
};

inline const bool kRemoteConfigJoinsWorld = engine::World::addReset(&ZorvexRemoteConfig::Reset);
