/*
 * Builds the service settings by laying JSON objects over the built-in defaults. load() passes two
 * files through applyFile(), which parses each and hands it to ServiceSettings::apply(); that
 * matches keys one by one and leaves the checking of most values to the read helpers. A helper
 * writes its target only once the value has passed, so a bad entry costs just that one setting and
 * the rest of the file still counts.
 */
#include "engine/services/ServiceSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace engine::services {
namespace {

// Used in both directions, by readBehaviour() and toString(). A new behaviour needs a row here and
// a larger array size, and the list in readBehaviour()'s warning is written out separately.
constexpr std::array<std::pair<AdBehaviour, const char*>, 4> kBehaviourNames{{
    {AdBehaviour::Available, "available"},
    {AdBehaviour::Never, "never"},
    {AdBehaviour::Fails, "fails"},
    {AdBehaviour::ClosedEarly, "closedEarly"},
}};

void warnBad(const std::string& origin, const std::string& key, const nlohmann::json& value, const char* wanted) {
    Log::warning(origin, ": \"", key, "\" is ", value.dump(), ", not ", wanted, "; keeping the default");
}

void readString(const nlohmann::json& json, const std::string& origin, const std::string& key, std::string& out) {
    // On a wrong type, out keeps what it held, which may come from an earlier file rather than
    // from the built-in defaults.
    if (!json.is_string()) return warnBad(origin, key, json, "a string");
    out = json.get<std::string>();
}

void readSeconds(const nlohmann::json& json, const std::string& origin, const std::string& key, double& out,
                 bool zeroAllowed) {
    // The type test comes first because get<double>() throws on a string. Zero passes for the fill
    // delay and the throttle but not for the ad duration.
    const bool ok = json.is_number() && (zeroAllowed ? json.get<double>() >= 0.0 : json.get<double>() > 0.0);
    if (!ok) return warnBad(origin, key, json, zeroAllowed ? "a number >= 0" : "a number > 0");
    out = json.get<double>();
}

void readBehaviour(const nlohmann::json& json, const std::string& origin, AdBehaviour& out) {
    if (json.is_string()) {
        // The match is exact, including case: "closedEarly" is found, "closedearly" falls through
        // to the warning.
        for (const auto& [behaviour, name] : kBehaviourNames) {
            if (json.get<std::string>() == name) {
                out = behaviour;
                return;
            }
        }
    }
    warnBad(origin, "adBehaviour", json, "one of \"available\", \"never\", \"fails\", \"closedEarly\"");
}

void applyFile(ServiceSettings& settings, const fs::path& path) {
    auto read = TextFile::readJson(path.string(), "service settings", {.missingIsNormal = true});
    if (read.problem == TextFile::Problem::Missing) return;
    // Content that could not be parsed turns into null and is then ignored like any other
    // non-object.
    nlohmann::json json = std::move(read.json).value_or(nlohmann::json());
    if (!json.is_object()) {
        Log::warning("service settings ", path.string(), " is not a JSON object; ignoring it");
        return;
    }
    settings = ServiceSettings::apply(std::move(settings), json, path.string());
}

} // namespace

const char* toString(AdBehaviour behaviour) {
    for (const auto& [b, name] : kBehaviourNames) {
        if (b == behaviour) return name;
    }
    // Reached only for a value outside the table.
    return "available";
}

ServiceSettings ServiceSettings::apply(ServiceSettings base, const nlohmann::json& json, const std::string& origin) {
    if (!json.is_object()) {
        Log::warning(origin, ": service settings must be a JSON object; keeping the defaults");
        return base;
    }
    // Walks the keys present in the object, so absent ones leave base untouched, and a misspelt
    // key shows up in the log.
    for (const auto& [key, value] : json.items()) {
        if (key == "adsAppKey") readString(value, origin, key, base.adsAppKey);
        else if (key == "attributionDevKey") readString(value, origin, key, base.attributionDevKey);
        else if (key == "applicationId") readString(value, origin, key, base.applicationId);
        else if (key == "remoteConfigFile") readString(value, origin, key, base.remoteConfigFile);
        else if (key == "internetReachable") {
            if (value.is_boolean()) base.internetReachable = value.get<bool>();
            else warnBad(origin, key, value, "true or false");
        } else if (key == "adBehaviour") readBehaviour(value, origin, base.adBehaviour);
        else if (key == "adFillDelaySeconds") readSeconds(value, origin, key, base.adFillDelaySeconds, true);
        else if (key == "adDurationSeconds") readSeconds(value, origin, key, base.adDurationSeconds, false);
        else if (key == "remoteConfigThrottleSeconds") readSeconds(value, origin, key, base.remoteConfigThrottleSeconds, true);
        else Log::warning(origin, ": unknown service setting \"", key, "\"");
    }
    return base;
}

ServiceSettings ServiceSettings::load() {
    ServiceSettings settings;
    // The later file wins key by key: if this one sets adDurationSeconds to 8 and the data
    // folder's sets 3, the result is 3; if that one holds -1, it stays 8.
    applyFile(settings, fs::path(Paths::assetsDir()) / "Config" / "services.json");
    applyFile(settings, fs::path(Paths::dataDir()) / "services.json");
    return settings;
}

} // namespace engine::services
