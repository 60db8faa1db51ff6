/*
 * Fetches the remote configuration and reads typed values from it with a fallback. FetchData
 * starts the request, its callback posts the result to the main thread, and FetchComplete logs the
 * outcome there and activates the values on success. The getters go through Knows, which needs
 * RemoteConfigFirebaseInit to have run, and ask the service again at each call. The flags are
 * static, so they last until Reset clears them.
 */
#include "foundation/services/ZorvexRemoteConfig.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/services/Services.h"
#include "foundation/services/ZorvexRewardAds.h"

#include <algorithm>
#include <limits>

namespace {

using engine::services::FetchFailureReason;
using engine::services::FetchStatus;
using engine::services::TaskState;

engine::services::RemoteConfig& service() { return engine::services::Services::current().remoteConfig(); }

// The service's times are ms since the epoch; the log shows them on the device's clock.
engine::DateTime localTime(std::int64_t ms) {
    // Dividing as double keeps the fraction of a second: 1500 ms becomes 1.5 s.
    return engine::DateTime::fromUnixSeconds(static_cast<double>(ms) / 1000.0, engine::DateTimeKind::Local);
}

} // namespace

void ZorvexRemoteConfig::RemoteConfigFirebaseInit() {
    if (isInit_) return;
    isInit_ = true;
    // Set without waiting for a fetch, so the getters may reach the service before one has
    // finished.
    initSuccess_ = true;
    DebugLog("RemoteConfig configured and ready!");
}

void ZorvexRemoteConfig::FetchData() {
    DebugLog("Fetching data...");
    service().fetch(kCacheExpirationSeconds, [](const engine::services::FetchResult& result) {
        // The result is captured by value, since the posted work runs after this callback's
        // reference may have gone.
        engine::MainThreadDispatcher::post([result] { FetchComplete(result); });
    });
}

void ZorvexRemoteConfig::FetchComplete(const engine::services::FetchResult& fetchTask) {
    switch (fetchTask.state) {
        case TaskState::Cancelled: DebugLog("Fetch canceled."); break;
        case TaskState::Faulted: DebugLog("Fetch encountered an error."); break;
        case TaskState::Completed: DebugLog("Fetch completed successfully!"); break;
    }
    // The switch above reports the task's own state; this one reads the service's record of its
    // last fetch, and it alone decides whether to activate.
    switch (service().lastFetchStatus()) {
        case FetchStatus::Pending: DebugLog("Latest Fetch call still pending."); break;
        case FetchStatus::Failure: LogFailure(); break;
        case FetchStatus::Success:
            service().activate();
            DebugLog(engine::Log::concat("Remote data loaded and ready (last fetch time ",
                                         localTime(service().lastFetchTime()).toString(), ")."));
            break;
        case FetchStatus::NoFetchYet: break;
    }
    // Does nothing when the facade has already set itself up at its start or first use.
    ZorvexRewardAds::Instance().Init();
}

void ZorvexRemoteConfig::LogFailure() {
    switch (service().lastFetchFailureReason()) {
        case FetchFailureReason::Throttled:
            DebugLog(engine::Log::concat("Fetch throttled until ", localTime(service().throttledEndTime()).toString()));
            break;
        case FetchFailureReason::Error: DebugLog("Fetch failed for unknown reason"); break;
        case FetchFailureReason::None: break;
    }
}

bool ZorvexRemoteConfig::Knows(std::string_view key) {
    if (!initSuccess_) return false;
    // Finding the key here first lets the caller's default win over whatever the service would
    // return for an unknown key.
    const auto keys = service().keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string ZorvexRemoteConfig::GetStringConfig(std::string_view key, std::string_view defaultValue) {
    return Knows(key) ? service().getValue(key).asString() : std::string(defaultValue);
}

bool ZorvexRemoteConfig::GetBoolConfig(std::string_view key, bool defaultValue) {
    return Knows(key) ? service().getValue(key).asBool() : defaultValue;
}

float ZorvexRemoteConfig::GetFloatConfig(std::string_view key, float defaultValue) {
    // Narrowing to float keeps about seven significant digits: 16777217 comes back as 16777216.
    return Knows(key) ? static_cast<float>(service().getValue(key).asDouble()) : defaultValue;
}

int ZorvexRemoteConfig::GetIntConfig(std::string_view key, int defaultValue) {
    if (!Knows(key)) return defaultValue;
    // A value past the int range is held at its end rather than wrapped.
    const std::int64_t value = service().getValue(key).asLong();
    // 3000000000 gives 2147483647, and -3000000000 gives -2147483648. The explicit type is needed
    // because clamp takes one type for the value and both limits.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void ZorvexRemoteConfig::DebugLog(std::string_view s) { engine::Log::info(s); }

// Clears this class's own state only; the service is not touched.
void ZorvexRemoteConfig::Reset() {
    isInit_ = false;
    initSuccess_ = false;
    LoadedConfig = false;
    LoadingConfig = false;
    playfabConfig.clear();
}
