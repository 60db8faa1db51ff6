/*
 * Keeps the pending notifications in memory, one per id and sorted by id, and mirrors them to a
 * JSON file. The constructor loads that file, and changes made afterwards rewrite it whole.
 * Nothing is shown from here: a notification counts as delivered once its fireTime has passed, and
 * it is dropped when a later call looks at the list. The steps that change the list must therefore
 * keep the order and finish with save.
 */
#include "engine/services/Notifications.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace fs = std::filesystem;

namespace engine::services {
namespace {

// Clamping first keeps the result within two hex digits; 0.5 becomes 127.5 and rounds to 128.
int channelByte(float c) { return static_cast<int>(std::lround(math::clamp01(c) * 255.f)); }

std::string colourText(const Color& c) {
    // Nine characters and the closing zero.
    std::array<char, 10> text{};
    std::snprintf(text.data(), text.size(), "#%02X%02X%02X%02X", channelByte(c.r), channelByte(c.g), channelByte(c.b),
                  channelByte(c.a));
    return text.data();
}

Color parseColour(const std::string& text) {
    unsigned r = 255, g = 255, b = 255, a = 255;
    // The length test refuses short forms such as "#FFF" and trailing text, and sscanf must fill
    // all four channels. "#FF000080" gives red with an alpha of 128/255, about 0.5.
    if (text.size() != 9 || std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) != 4) {
        Log::warning("notifications: colour \"", text, "\" is not #RRGGBBAA; using white");
        return Color::white();
    }
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
            static_cast<float>(a) / 255.f};
}

nlohmann::json toJson(const ScheduledNotification& n) {
    const auto& r = n.request;
    // fireTime is an absolute time, so it still holds after a restart; delaySeconds only records
    // what was asked for.
    return {{"id", r.id},           {"fireTime", n.fireTime},   {"delaySeconds", r.delaySeconds},
            {"title", r.title},     {"text", r.text},           {"smallIcon", r.smallIcon},
            {"largeIcon", r.largeIcon}, {"channel", r.channel}, {"sound", r.sound},
            {"soundName", r.soundName}, {"vibration", r.vibration}, {"lights", r.lights},
            {"colour", colourText(r.colour)}};
}

// A whole number of the field's type: nlohmann converts a fractional or huge number by a plain
// cast, which is undefined beyond the type's range, so anything else is refused.
template <typename T>
T wholeNumber(const nlohmann::json& j, const char* key) {
    // at throws when the key is missing, which makes the field compulsory; load catches it.
    const nlohmann::json& v = j.at(key);
    // Must come before the signed read below: 18446744073709551615 read as a signed 64-bit number
    // would turn into -1 and pass as valid.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        throw std::out_of_range(std::string(key) + " is out of range");
    }
    // True for signed and unsigned whole numbers alike; 1.5, 5.0 and texts are refused.
    if (!v.is_number_integer()) throw std::invalid_argument(std::string(key) + " is not a whole number");
    const std::int64_t value = v.get<std::int64_t>();
    // For int this catches values that are too low, such as -3000000000; ones that are too high
    // and stored unsigned have already been refused.
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
        throw std::out_of_range(std::string(key) + " is out of range");
    }
    return static_cast<T>(value);
}

// Only id and fireTime are required. Other fields fall back to a default when absent, but a value
// of the wrong type throws and costs the record.
ScheduledNotification fromJson(const nlohmann::json& j) {
    ScheduledNotification n;
    auto& r = n.request;
    r.id = wholeNumber<int>(j, "id");
    n.fireTime = wholeNumber<std::int64_t>(j, "fireTime");
    r.delaySeconds = j.value("delaySeconds", 0.0);
    r.title = j.value("title", "");
    r.text = j.value("text", "");
    r.smallIcon = j.value("smallIcon", "");
    r.largeIcon = j.value("largeIcon", "");
    r.channel = j.value("channel", "default");
    r.sound = j.value("sound", true);
    r.soundName = j.value("soundName", "");
    r.vibration = j.value("vibration", true);
    r.lights = j.value("lights", true);
    // A bad colour turns white with a warning and does not throw, so the notification survives.
    r.colour = parseColour(j.value("colour", "#FFFFFFFF"));
    return n;
}

} // namespace

Notifications::Notifications() : Notifications(systemUnixMillis) {}

// now_ is set before the body runs; load needs it to tell which records are already due.
Notifications::Notifications(Now now) : now_(std::move(now)) { load(); }

std::string Notifications::filePath() const { return (fs::path(Paths::dataDir()) / "notifications.json").string(); }

void Notifications::schedule(const NotificationRequest& request) {
    if (!std::isfinite(request.delaySeconds) || request.delaySeconds < 0.0) {
        Log::warning("notification ", request.id, ": delay ", request.delaySeconds, " s is not a time; showing it now");
    }
    // NaN and infinity become 0, and a negative delay is raised to 0.
    const double delay = std::isfinite(request.delaySeconds) ? std::max(0.0, request.delaySeconds) : 0.0;
    dropDelivered();
    // Scheduling an id again replaces the earlier notification.
    std::erase_if(scheduled_, [&](const ScheduledNotification& n) { return n.request.id == request.id; });
    // The fire time is in milliseconds: a delay of 2.5 s gives now + 2500. With delay 0 it equals
    // now, so the entry is saved and goes at the next drop.
    ScheduledNotification n{request, now_() + static_cast<std::int64_t>(std::llround(delay * 1000.0))};
    // Stores the corrected delay. A NaN would be written to the file as null, and the record would
    // be refused on the next load.
    n.request.delaySeconds = delay;
    // Finds the place after the smaller ids, which relies on the list being sorted already.
    const auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), request.id,
                                     [](int id, const ScheduledNotification& s) { return id < s.request.id; });
    scheduled_.insert(at, std::move(n));
    Log::info("notification ", request.id, " scheduled in ", delay, " s on channel \"", request.channel, "\": \"",
              request.title, "\" - \"", request.text, "\"");
    save();
}

void Notifications::cancel(int id) {
    // Done first, so an id whose time has passed counts as not found.
    dropDelivered();
    const auto removed = std::erase_if(scheduled_, [id](const ScheduledNotification& n) { return n.request.id == id; });
    // Returns without saving even if delivered entries were just dropped; any left in the file are
    // dropped again by load.
    if (removed == 0) return;
    Log::info("notification ", id, " cancelled");
    save();
}

void Notifications::cancelAll() {
    scheduled_.clear();
    Log::info("all notifications cancelled");
    save();
}

std::vector<ScheduledNotification> Notifications::scheduled() {
    // The file is rewritten only when something was dropped. The caller gets a copy, so changing
    // it does not affect the schedule.
    if (dropDelivered() > 0) save();
    return scheduled_;
}

// Reads the clock once, so all entries are judged against the same moment. It changes memory only;
// the returned count lets callers decide whether to save.
std::size_t Notifications::dropDelivered() {
    const std::int64_t now = now_();
    return std::erase_if(scheduled_, [now](const ScheduledNotification& n) { return n.fireTime <= now; });
}

void Notifications::load() {
    const auto read = TextFile::readJson(filePath(), "notifications", {.missingIsNormal = true});
    if (read.problem == TextFile::Problem::Missing) return;
    const nlohmann::json json = read.json.value_or(nlohmann::json());
    if (!json.is_object() || !json.contains("notifications") ||
        !json["notifications"].is_array()) {
        // The file itself stays as it is until the next save overwrites it.
        Log::warning("notifications: ", filePath(), " is unreadable; starting with none scheduled");
        return;
    }
    for (const auto& entry : json["notifications"]) {
        // The try stands inside the loop so that one bad record loses only itself.
        try {
            auto n = fromJson(entry);
            // If the file holds an id twice, the later record wins.
            std::erase_if(scheduled_, [&](const ScheduledNotification& s) { return s.request.id == n.request.id; });
            scheduled_.push_back(std::move(n));
        } catch (const std::exception& e) {
            Log::warning("notifications: skipping a bad record in ", filePath(), ": ", e.what());
        }
    }
    // The file may list records in any order, but schedule's search needs them sorted.
    std::sort(scheduled_.begin(), scheduled_.end(),
              [](const auto& a, const auto& b) { return a.request.id < b.request.id; });
    if (dropDelivered() > 0) save();
}

void Notifications::save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : scheduled_) list.push_back(toJson(n));
    std::ofstream out(filePath(), std::ios::trunc);
    // With the default handler, dump throws on broken UTF-8; here the bad bytes are replaced and
    // the rest is still saved.
    out << nlohmann::json{{"notifications", list}}.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
        << '\n';
    if (!out) Log::warning("notifications: cannot write ", filePath());
}

} // namespace engine::services
