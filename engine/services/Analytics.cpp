/*
 * Checks analytics calls against name and length limits and appends the accepted ones to a file as
 * JSON lines. Each public call validates its input, builds a line with record, fills in its params
 * and passes it to append, the one place that touches the file. Rejected input leaves a warning in
 * the log and no line in the file.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace engine::services {
namespace {

constexpr std::array<std::string_view, 3> kReservedPrefixes{"firebase_", "google_", "ga_"};

// Splits the time into whole seconds for the calendar fields and a remainder for the fraction:
// 1500 ms gives "1970-01-01T00:00:01.500Z". tm_year counts from 1900 and tm_mon from 0, hence the
// two additions.
std::string isoTime(std::int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // Room for any int the fields can hold, so the compiler can prove nothing is cut.
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
    return text.data();
}

// ordered_json keeps keys in the order they are added, so this order is the one in the file.
// params starts as an empty object, so a line without parameters still carries {} and not null.
nlohmann::ordered_json record(std::int64_t ms, const char* kind, std::string_view name) {
    nlohmann::ordered_json line;
    line["time"] = isoTime(ms);
    line["kind"] = kind;
    line["name"] = name;
    line["params"] = nlohmann::ordered_json::object();
    return line;
}

} // namespace

Analytics::Analytics() : Analytics(systemUnixMillis) {}

Analytics::Analytics(Now now) : now_(std::move(now)) {}

// "level_up" passes; "2nd_try" fails on its first character and "ga_start" on its prefix. "gain"
// passes, because the reserved prefixes include the underscore.
bool Analytics::validName(std::string_view name, std::size_t maxLength) {
    if (name.empty() || name.size() > maxLength) return false;
    if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    for (auto prefix : kReservedPrefixes) {
        if (name.starts_with(prefix)) return false;
    }
    return true;
}

std::string Analytics::filePath() const { return (std::filesystem::path(Paths::dataDir()) / "analytics.jsonl").string(); }

void Analytics::logEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    if (!validName(name)) {
        Log::warning("analytics event \"", name, "\" dropped: a name is 1-", kMaxNameLength,
                     " letters, digits or underscores, starting with a letter, without a reserved prefix");
        return;
    }
    auto line = record(now_(), "event", name);
    // A reference into line, so what the loop stores is already part of the record.
    auto& out = line["params"];
    for (const auto& param : params) {
        // Counts the parameters stored so far, not those seen: a bad or repeated name uses up no
        // place. With 25 stored, the next one of whatever kind ends the loop.
        if (out.size() == kMaxParams) {
            Log::warning("analytics event \"", name, "\": more than ", kMaxParams, " parameters; the rest dropped");
            break;
        }
        if (!validName(param.name)) {
            Log::warning("analytics event \"", name, "\": parameter \"", param.name, "\" dropped (bad name)");
            continue;
        }
        // The variant holds either an integer or a string, so a null here means the std::get below
        // finds a string and cannot throw.
        if (const auto* number = std::get_if<std::int64_t>(&param.value)) {
            out[param.name] = *number;
            continue;
        }
        const auto& text = std::get<std::string>(param.value);
        if (text.size() > kMaxStringValueLength) {
            Log::warning("analytics event \"", name, "\": parameter \"", param.name, "\" cut to ",
                         kMaxStringValueLength, " characters");
        }
        // A long text is cut, not dropped. A name given twice keeps its first position and takes
        // the last value.
        out[param.name] = text.substr(0, kMaxStringValueLength);
    }
    append(line);
}

void Analytics::setUserProperty(std::string_view name, std::string_view value) {
    if (!validName(name, kMaxUserPropertyNameLength)) {
        Log::warning("analytics user property \"", name, "\" dropped (bad name)");
        return;
    }
    // An overlong value drops the whole property, unlike an event's text parameter, which is cut.
    if (value.size() > kMaxUserPropertyValueLength) {
        Log::warning("analytics user property \"", name, "\" dropped: its value is longer than ",
                     kMaxUserPropertyValueLength, " characters");
        return;
    }
    auto line = record(now_(), "userProperty", name);
    line["params"]["value"] = value;
    append(line);
}

// Only the length is checked: an id is free text, so validName does not apply.
void Analytics::setUserId(std::string_view id) {
    if (id.size() > kMaxUserIdLength) {
        Log::warning("analytics user id dropped: longer than ", kMaxUserIdLength, " characters");
        return;
    }
    append(record(now_(), "userId", id));
}

void Analytics::setCurrentScreen(std::string_view screen, std::string_view screenClass) {
    // Screen names may hold spaces and punctuation, so only their length counts; screenClass is
    // recorded as given.
    if (screen.empty() || screen.size() > kMaxScreenNameLength) {
        Log::warning("analytics screen \"", screen, "\" dropped: a screen name is 1-", kMaxScreenNameLength,
                     " characters");
        return;
    }
    auto line = record(now_(), "screen", screen);
    line["params"]["class"] = screenClass;
    append(line);
}

void Analytics::append(const nlohmann::ordered_json& line) {
    // Texts from the game may hold broken UTF-8; they are recorded with replacement characters.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // Keeps lines from different threads whole and guards writeFailureReported_. The text is made
    // before the lock is taken, as it depends on the argument alone.
    std::lock_guard lock(mutex_);
    std::ofstream out(filePath(), std::ios::app);
    out << text << '\n';
    // Pushes the buffered text out before the stream is tested; otherwise a failed write could go
    // unnoticed until the stream closes.
    out.flush();
    if (out) return;
    if (!writeFailureReported_) {
        Log::warning("analytics: cannot write ", filePath(), "; events are not recorded");
        // Not reset afterwards, so this object warns once, though later calls still try the file.
        writeFailureReported_ = true;
    }
}

} // namespace engine::services
