/*
 * Turns parsed JSON into typed fields and gathers what does not fit. RecordReader::Take finds a
 * field and marks it as read, the Convert overload for the target type checks and stores it, and a
 * returned reason goes through RecordReader::Problem to DataFileReader, which logs it and appends
 * it to the caller's list. The readers hold references to the JSON object, the file reader and the
 * problem list, so these must outlive them. Fields left unmarked are reported when a RecordReader
 * is destroyed, so all reading has to happen before that.
 */
#include "foundation/data/DataReader.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace DataValue {
namespace {

// Collects into parts first and copies to out at the end, so a failure halfway leaves out alone.
// Components from minCount on may be absent and stay 0: with bounds 2 and 3, [4, 5] gives 4, 5, 0.
// maxCount must not exceed 4, the size of parts and the number of key letters.
std::optional<std::string> ConvertFloats(const nlohmann::json& value, float* out, std::size_t minCount,
                                         std::size_t maxCount, const char* names) {
    float parts[4] = {0.f, 0.f, 0.f, 0.f};
    if (value.is_array()) {
        if (value.size() < minCount || value.size() > maxCount) return std::string("expected ") + names;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (auto error = Convert(value[i], parts[i])) return std::string("expected ") + names;
        }
    } else if (value.is_object()) {
        for (std::size_t i = 0; i < maxCount; ++i) {
            const std::string key(1, "xyzw"[i]);
            if (!value.contains(key)) {
                if (i < minCount) return std::string("expected ") + names;
                continue;
            }
            if (auto error = Convert(value[key], parts[i])) return std::string("expected ") + names;
        }
    } else {
        return std::string("expected ") + names;
    }
    for (std::size_t i = 0; i < maxCount; ++i) out[i] = parts[i];
    return std::nullopt;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

std::optional<std::string> Convert(const nlohmann::json& value, int& out) {
    // An unsigned value above the signed 64-bit range would wrap in get<long long>,
    // 18446744073709551615 becoming -1, and pass the range test below, so large unsigned values
    // are refused first.
    if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max())) {
        return "a whole number out of range";
    }
    if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
            return "a whole number out of range";
        }
        out = static_cast<int>(number);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Takes 3.0 as 3 but refuses 3.5. NaN fails the equality and infinity the bound, so
        // neither reaches the cast.
        if (std::floor(number) == number && std::abs(number) <= std::numeric_limits<std::int32_t>::max()) {
            out = static_cast<int>(number);
            return std::nullopt;
        }
        return "expected a whole number";
    }
    return "expected a whole number";
}

std::optional<std::string> Convert(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return "expected a number";
    const double number = value.get<double>();
    // Tested as a double, because casting a value beyond float's range is undefined behaviour.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return "a number out of range";
    out = static_cast<float>(number);
    return std::nullopt;
}

std::optional<std::string> Convert(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return "expected true or false";
    out = value.get<bool>();
    return std::nullopt;
}

std::optional<std::string> Convert(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return "expected a text";
    out = value.get<std::string>();
    return std::nullopt;
}

std::optional<std::string> Convert(const nlohmann::json& value, engine::Vec2& out) {
    float parts[2];
    if (auto error = ConvertFloats(value, parts, 2, 2, "[x, y]")) return error;
    out = {parts[0], parts[1]};
    return std::nullopt;
}

std::optional<std::string> Convert(const nlohmann::json& value, engine::Vec3& out) {
    float parts[3];
    if (auto error = ConvertFloats(value, parts, 2, 3, "[x, y, z]")) return error;
    out = {parts[0], parts[1], parts[2]};
    return std::nullopt;
}

std::optional<std::string> Convert(const nlohmann::json& value, engine::Color& out) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return "expected \"#RRGGBB\" or \"#RRGGBBAA\"";
        float channels[4] = {1.f, 1.f, 1.f, 1.f};
        // Each pass reads two digits after the '#': three passes for 7 characters, four for 9.
        // "#FF8000" gives 1, 128/255 (about 0.5) and 0, and alpha keeps its 1.
        for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            const int high = HexDigit(text[1 + i * 2]);
            const int low = HexDigit(text[2 + i * 2]);
            if (high < 0 || low < 0) return "expected \"#RRGGBB\" or \"#RRGGBBAA\"";
            channels[i] = static_cast<float>(high * 16 + low) / 255.f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return std::nullopt;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float channels[4] = {1.f, 1.f, 1.f, 1.f};
        for (std::size_t i = 0; i < value.size(); ++i) {
            // A Convert result that holds a value is an error, so the first test catches
            // non-numbers before the channel's range is looked at.
            if (Convert(value[i], channels[i]) || channels[i] < 0.f || channels[i] > 1.f) {
                return "expected colour channels between 0 and 1";
            }
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return std::nullopt;
    }
    return "expected a colour";
}

} // namespace DataValue

DataFileReader::DataFileReader(std::string file, DataProblems& problems) : file_(std::move(file)), problems_(problems) {}

void DataFileReader::Problem(std::string record, std::string field, std::string message) {
    DataProblem problem{file_, std::move(record), std::move(field), std::move(message)};
    engine::Log::error("GameDB: ", problem.Text());
    // Moved last, since the log line above still needs the texts.
    problems_.push_back(std::move(problem));
}

RecordReader::RecordReader(DataFileReader& file, std::string record, const nlohmann::json& object)
    : file_(file), record_(std::move(record)), object_(object) {}

RecordReader::~RecordReader() {
    if (!object_.is_object()) return;
    for (const auto& [key, value] : object_.items()) {
        // A field whose value was rejected is not reported again as unknown, because Take marked
        // it before the conversion.
        if (!read_.contains(key)) Problem(key, "unknown field");
    }
}

void RecordReader::Problem(std::string_view field, std::string message) {
    file_.Problem(record_, std::string(field), std::move(message));
}

// The pointer refers into the record's own JSON. A field set to null still counts as present and
// gives a non-null pointer, so Convert then refuses it.
const nlohmann::json* RecordReader::Take(std::string_view field) {
    if (!object_.is_object()) return nullptr;
    const auto it = object_.find(field);
    if (it == object_.end()) return nullptr;
    read_.emplace(field);
    return &*it;
}
