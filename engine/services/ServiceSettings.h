#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine::services {

// What the desktop stand-ins do when an ad is asked for.
enum class AdBehaviour {
    Available,   // ads fill, play to the end and reward
    Never,       // nothing ever fills; every show fails
    Fails,       // ads claim to be ready, then fail to show
    ClosedEarly, // ads open and the player closes them before the end: no reward
};

// Keys and switches of the outside services. The SDK keys are build settings, never literals
// in code: they come from assets/Config/services.json (the game's shipped values), then
// <data folder>/services.json (a developer's local overrides). Keys of both files:
//   "adsAppKey"           string   ad-mediation application key
//   "attributionDevKey"   string   install-attribution developer key
//   "applicationId"       string   store application id (attribution)
//   "internetReachable"   bool     what the reachability query answers (default true)
//   "adBehaviour"         string   "available" | "never" | "fails" | "closedEarly"
//   "adFillDelaySeconds"  number   real seconds before an ad fills after init or a show (>= 0)
//   "adDurationSeconds"   number   length of the placeholder ad in real seconds (> 0)
//   "remoteConfigFile"    string   the JSON object remote configuration fetches; a relative
//                                  path is taken from the data folder; "" = no remote values
//   "remoteConfigThrottleSeconds" number  > 0: the server refuses fetches as throttled for
//                                  that long from each fetch (>= 0; default 0, never)
// A missing key keeps its default; a bad value is logged and keeps the default.
// engine/services/services.example.json shows every key.
struct ServiceSettings {
    std::string adsAppKey;
    std::string attributionDevKey;
    std::string applicationId;
    bool internetReachable = true;
    AdBehaviour adBehaviour = AdBehaviour::Available;
    double adFillDelaySeconds = 1.0;
    double adDurationSeconds = 5.0;
    std::string remoteConfigFile;
    double remoteConfigThrottleSeconds = 0.0;

    // Defaults, then the assets file, then the data-folder file.
    static ServiceSettings load();
    // Applies the keys of one settings object over base; origin names it in log lines.
    static ServiceSettings apply(ServiceSettings base, const nlohmann::json& json, const std::string& origin);
};

const char* toString(AdBehaviour behaviour);

} // namespace engine::services
