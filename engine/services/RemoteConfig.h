#pragma once

#include "engine/services/ConfigValue.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/ServiceWorker.h"
#include "engine/services/UnixMillis.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::services {

enum class DependencyStatus { Available, Unavailable };
enum class FetchStatus { NoFetchYet, Pending, Success, Failure };
// Why the last fetch failed; None unless the status is Failure.
enum class FetchFailureReason { None, Error, Throttled };
// How a fetch task ended: Cancelled when the service shut down before it ran.
enum class TaskState { Completed, Faulted, Cancelled };

struct FetchResult {
    TaskState state = TaskState::Completed;
    bool fromCache = false;
    std::string error;
};

// The remote-configuration stand-in. The "server" is the optional JSON object named by the
// "remoteConfigFile" setting; values are kept as text. As with the real service, completions
// run on a worker thread, never the main one: callers hand them to MainThreadDispatcher.
// A successful fetch is cached with its time in <data folder>/remote_config_cache.json; a fetch
// within the cache expiration returns the cached values without asking the server again.
// Fetched values are not seen until activate(). With the "remoteConfigThrottleSeconds" setting
// the server refuses every fetch it is asked for as throttled, for that long from the fetch.
class RemoteConfig final {
public:
    using Now = UnixMillisSource;  // called on the worker
    using Values = std::map<std::string, std::string>;

    explicit RemoteConfig(const ServiceSettings& settings);
    RemoteConfig(const ServiceSettings& settings, Now now);
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    // The desktop has nothing to install: the check always finds the service available.
    void checkAndFixDependencies(std::function<void(DependencyStatus)> done);

    void setDefaults(Values defaults);
    void fetch(double cacheExpirationSeconds, std::function<void(const FetchResult&)> done);
    FetchStatus lastFetchStatus() const;
    FetchFailureReason lastFetchFailureReason() const;
    // When a throttled fetch may ask the server again (ms since the epoch), 0 before one.
    std::int64_t throttledEndTime() const;
    // Time of the last successful fetch (ms since the epoch), 0 before one.
    std::int64_t lastFetchTime() const;
    // Makes the last fetched values current; true if that changed any value.
    bool activate();

    ConfigValue getValue(std::string_view key) const;
    // Keys with a default or a current fetched value, sorted.
    std::vector<std::string> keys() const;

    std::string cachePath() const;

private:
    struct Cache {
        std::int64_t time = 0;
        Values values;
    };
    FetchResult runFetch(double cacheExpirationSeconds);
    std::optional<Cache> readCache() const;
    void writeCache(const Cache& cache) const;
    std::optional<Values> readServer(std::string& error) const;

    ServiceSettings settings_;
    Now now_;
    mutable std::mutex mutex_;
    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;
    FetchStatus status_ = FetchStatus::NoFetchYet;
    FetchFailureReason failureReason_ = FetchFailureReason::None;
    std::int64_t throttledEndTime_ = 0;
    std::int64_t fetchTime_ = 0;
    // Last: joined first on destruction, while the state its jobs touch still exists.
    ServiceWorker worker_{"remote configuration"};
};

} // namespace engine::services
