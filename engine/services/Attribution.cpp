/*
 * Records that attribution has started and supplies the device's lasting id. start stores the keys
 * and asks for the id in order to log it, which on a first run also creates the file. The id is
 * looked for in memory, then in the file, and is made anew only when both have none.
 */
#include "engine/services/Attribution.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"
#include "engine/services/UnixMillis.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace engine::services {
namespace {

// Install time in ms and 19 random digits, the shape of an attribution id. The device's
// entropy, not the game's seeded source: two installs must not share an id.
std::string newDeviceId() {
    const std::int64_t ms = systemUnixMillis();
    std::random_device device;
    // random_device yields 32 bits a draw, so two draws fill the 64-bit seed.
    std::mt19937_64 bits((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::uniform_int_distribution<int> digit(0, 9);
    std::string id = std::to_string(ms) + "-";
    for (int i = 0; i < 19; ++i) id += static_cast<char>('0' + digit(bits));
    return id;
}

} // namespace

std::string Attribution::filePath() const { return (fs::path(Paths::dataDir()) / "attribution.json").string(); }

// A second start replaces the key and callback name but keeps the device id. The app id is not
// passed here, so setAppId has to come first for the log to show it.
void Attribution::start(const std::string& developerKey, const std::string& callbackObjectName) {
    if (developerKey.empty()) {
        Log::warning("attribution started without a developer key (service setting \"attributionDevKey\")");
    }
    if (started_) Log::info("attribution is already started; restarting");
    developerKey_ = developerKey;
    callbackObject_ = callbackObjectName;
    started_ = true;
    Log::info("attribution started for app \"", appId_, "\", device ", deviceId());
}

const std::string& Attribution::deviceId() {
    if (!deviceId_.empty()) return deviceId_;
    const auto read = TextFile::readJson(filePath(), "attribution", {.missingIsNormal = true});
    // A missing file is the normal first run and passes quietly; damaged or unsuitable content is
    // reported before a new id replaces it.
    if (read.problem != TextFile::Problem::Missing) {
        const nlohmann::json json = read.json.value_or(nlohmann::json());
        // The order matters: indexing a const json by a key it lacks is undefined, so contains
        // must be asked first.
        if (json.is_object() && json.contains("deviceId") && json["deviceId"].is_string() &&
            !json["deviceId"].get<std::string>().empty()) {
            deviceId_ = json["deviceId"].get<std::string>();
            return deviceId_;
        }
        Log::warning("attribution: ", filePath(), " holds no device id; making a new one");
    }
    // Kept in memory before the write, so the id stays the same for this object even if the file
    // cannot be written.
    deviceId_ = newDeviceId();
    std::ofstream out(filePath(), std::ios::trunc);
    out << nlohmann::json{{"deviceId", deviceId_}}.dump(2) << '\n';
    if (!out) Log::warning("attribution: cannot write ", filePath(), "; the device id lasts this run only");
    return deviceId_;
}

} // namespace engine::services
