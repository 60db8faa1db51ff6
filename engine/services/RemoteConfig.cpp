/*
 * Fetches text values in the background and makes them visible in a second step. fetch() marks the
 * state pending and posts a job; the job tries the cache file, then the throttle, then the JSON
 * file named in the settings, and leaves its values in fetched_. activate() moves those into
 * active_, where getValue() looks before it falls back to defaults_. mutex_ guards the state that
 * callers and the worker share, while file access and completions run without holding it.
 */
#include "engine/services/RemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"
#include "engine/services/Network.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace engine::services {
namespace {

// The service keeps every value as text; numbers, booleans and nested JSON are stored as
// the text they were written as.
std::string asText(const nlohmann::json& value) {
    // dump() would put quotes round a string, so strings are taken directly: the JSON values "5"
    // and 5 both end up as the one-character text 5.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

RemoteConfig::RemoteConfig(const ServiceSettings& settings) : RemoteConfig(settings, systemUnixMillis) {}

RemoteConfig::RemoteConfig(const ServiceSettings& settings, Now now) : settings_(settings), now_(std::move(now)) {}

RemoteConfig::~RemoteConfig() = default;

std::string RemoteConfig::cachePath() const {
    return (fs::path(Paths::dataDir()) / "remote_config_cache.json").string();
}

void RemoteConfig::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Going through the worker keeps done from running inside this call. The cancelled flag is
    // ignored because the answer is the same during shutdown.
    worker_.post([done = std::move(done)](bool) {
        if (done) done(DependencyStatus::Available);
    });
}

void RemoteConfig::setDefaults(Values defaults) {
    // Replaces the whole set: keys from an earlier call are not merged in.
    std::lock_guard lock(mutex_);
    defaults_ = std::move(defaults);
}

void RemoteConfig::fetch(double cacheExpirationSeconds, std::function<void(const FetchResult&)> done) {
    {
        std::lock_guard lock(mutex_);
        // Reset before the job is posted; done afterwards, it could overwrite the result of a job
        // that had already finished.
        status_ = FetchStatus::Pending;
        failureReason_ = FetchFailureReason::None;
    }
    worker_.post([this, cacheExpirationSeconds, done = std::move(done)](bool cancelled) {
        FetchResult result = cancelled ? FetchResult{TaskState::Cancelled, false, "the service shut down"}
                                       : runFetch(cacheExpirationSeconds);
        // runFetch() records success itself, under the same lock as the values; failure and
        // cancellation are recorded here. A Throttled reason it has already set is kept, and
        // otherwise the reason becomes Error.
        if (result.state != TaskState::Completed) {
            std::lock_guard lock(mutex_);
            status_ = FetchStatus::Failure;
            if (failureReason_ == FetchFailureReason::None) failureReason_ = FetchFailureReason::Error;
        }
        // The lock is released by now, so the completion may call activate() or getValue(), which
        // take the same non-recursive mutex.
        if (done) done(result);
    });
}

// Runs on the worker thread. The cache is tried before the throttle, so a fetch can still complete
// from a fresh cache while the throttle setting is on.
FetchResult RemoteConfig::runFetch(double cacheExpirationSeconds) {
    const std::int64_t now = now_();
    if (auto cache = readCache()) {
        // The age is in milliseconds, the limit in seconds: with a limit of 60, an age of 59999 is
        // served from the cache and 60000 is not. A limit of 0 rules the cache out.
        const std::int64_t age = now - cache->time;
        // A clock set back makes the cache's age negative: treat it as stale.
        if (age >= 0 && static_cast<double>(age) < cacheExpirationSeconds * 1000.0) {
            std::lock_guard lock(mutex_);
            // Cached values wait for activate() like any others. The time stays that of the
            // original fetch, so cache hits do not prolong the cache's life.
            fetched_ = std::move(cache->values);
            fetchTime_ = cache->time;
            status_ = FetchStatus::Success;
            return {TaskState::Completed, true, ""};
        }
    }
    if (settings_.remoteConfigThrottleSeconds > 0.0) {
        std::lock_guard lock(mutex_);
        failureReason_ = FetchFailureReason::Throttled;
        // With 60 seconds and now at 1000000, the end is 1060000; each further refused fetch sets
        // it again from its own time.
        throttledEndTime_ = now + static_cast<std::int64_t>(settings_.remoteConfigThrottleSeconds * 1000.0);
        return {TaskState::Faulted, false, "throttled"};
    }
    std::string error = "no internet connection";
    std::optional<Values> values;
    if (Network::internetReachable()) values = readServer(error);
    if (!values) {
        Log::warning("remote configuration fetch failed: ", error);
        return {TaskState::Faulted, false, error};
    }
    // Comes before the move below, which would leave no values to store, and before the lock, so
    // readers do not wait for the disk.
    writeCache(Cache{now, *values});
    std::lock_guard lock(mutex_);
    fetched_ = std::move(*values);
    fetchTime_ = now;
    status_ = FetchStatus::Success;
    return {TaskState::Completed, false, ""};
}

std::optional<RemoteConfig::Values> RemoteConfig::readServer(std::string& error) const {
    // No configured file counts as a successful fetch of zero values; activating that leaves just
    // the defaults.
    if (settings_.remoteConfigFile.empty()) return Values{};
    fs::path path(settings_.remoteConfigFile);
    if (path.is_relative()) path = fs::path(Paths::dataDir()) / path;
    const auto read = TextFile::readJson(path.string(), "remote configuration", {.missingIsNormal = true});
    if (read.problem == TextFile::Problem::Missing) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    if (!read.json) {
        error = path.string() + " is unreadable";
        return std::nullopt;
    }
    const nlohmann::json& json = *read.json;
    if (!json.is_object()) {
        error = path.string() + " is not a JSON object";
        Log::error("remote configuration: ", error);
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : json.items()) values[key] = asText(value);
    return values;
}

std::optional<RemoteConfig::Cache> RemoteConfig::readCache() const {
    const auto read = TextFile::readJson(cachePath(), "remote configuration cache", {.missingIsNormal = true});
    if (read.problem == TextFile::Problem::Missing) return std::nullopt;
    // If nothing could be parsed, a null value stands in and fails the object test below. There
    // contains() must precede each lookup, because operator[] on a const object requires the key
    // to exist.
    const nlohmann::json json = read.json.value_or(nlohmann::json());
    if (!json.is_object() || !json.contains("fetchTime") ||
        !json["fetchTime"].is_number_integer() || !json.contains("values") || !json["values"].is_object()) {
        Log::warning("remote configuration: ignoring the unreadable cache ", cachePath());
        return std::nullopt;
    }
    Cache cache;
    cache.time = json["fetchTime"].get<std::int64_t>();
    for (const auto& [key, value] : json["values"].items()) cache.values[key] = asText(value);
    return cache;
}

void RemoteConfig::writeCache(const Cache& cache) const {
    nlohmann::json json{{"fetchTime", cache.time}, {"values", cache.values}};
    std::ofstream out(cachePath(), std::ios::trunc);
    // The replace handler substitutes invalid UTF-8, where the default handler would throw.
    out << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) Log::warning("remote configuration: cannot write the cache ", cachePath());
}

FetchStatus RemoteConfig::lastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

FetchFailureReason RemoteConfig::lastFetchFailureReason() const {
    std::lock_guard lock(mutex_);
    return failureReason_;
}

std::int64_t RemoteConfig::throttledEndTime() const {
    std::lock_guard lock(mutex_);
    return throttledEndTime_;
}

std::int64_t RemoteConfig::lastFetchTime() const {
    std::lock_guard lock(mutex_);
    return fetchTime_;
}

bool RemoteConfig::activate() {
    std::lock_guard lock(mutex_);
    if (!fetched_) return false;
    // Compared before the move empties fetched_. The whole map is replaced, so a key absent from
    // the new values falls back to its default, and a second call without a new fetch returns
    // false.
    const bool changed = *fetched_ != active_;
    active_ = std::move(*fetched_);
    fetched_.reset();
    return changed;
}

ConfigValue RemoteConfig::getValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const std::string name(key);
    if (auto it = active_.find(name); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(name); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

std::vector<std::string> RemoteConfig::keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    for (const auto& [key, value] : defaults_) result.push_back(key);
    for (const auto& [key, value] : active_) result.push_back(key);
    // unique() drops only neighbouring duplicates, so sorting comes first: defaults a, c and
    // active b, c give a, b, c, c and then a, b, c.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

} // namespace engine::services
