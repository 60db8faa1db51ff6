#pragma once

#include "engine/core/Math.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/data/DataProblem.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Turning one JSON value into a field's type. Each returns the reason when the value does not
// fit, and then leaves `out` as it was.
namespace DataValue {

// The text in double quotes, for messages.
std::string Quoted(std::string_view text);

std::optional<std::string> Convert(const nlohmann::json& value, int& out);
std::optional<std::string> Convert(const nlohmann::json& value, float& out);
std::optional<std::string> Convert(const nlohmann::json& value, bool& out);
std::optional<std::string> Convert(const nlohmann::json& value, std::string& out);
// [x, y] or {"x": .., "y": ..}.
std::optional<std::string> Convert(const nlohmann::json& value, engine::Vec2& out);
// [x, y, z], [x, y] (z 0) or {"x": .., "y": .., "z": ..}.
std::optional<std::string> Convert(const nlohmann::json& value, engine::Vec3& out);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
std::optional<std::string> Convert(const nlohmann::json& value, engine::Color& out);

// An enum by its value name, or by a number that the enum names.
template <NamedEnum E>
std::optional<std::string> Convert(const nlohmann::json& value, E& out) {
    if (value.is_string()) {
        if (auto parsed = parseEnum<E>(value.get<std::string>())) {
            out = *parsed;
            return std::nullopt;
        }
        return Quoted(value.get<std::string>()) + " is not a value of this field";
    }
    if (value.is_number()) {
        int number = 0;
        if (auto error = Convert(value, number)) return error;
        const auto candidate = static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
        if (isDefined(candidate)) {
            out = candidate;
            return std::nullopt;
        }
        return std::to_string(number) + " is not a value of this field";
    }
    return "expected a value name";
}

template <typename T>
std::optional<std::string> Convert(const nlohmann::json& value, std::vector<T>& out) {
    if (!value.is_array()) return "expected a list";
    std::vector<T> items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T item{};
        if (auto error = Convert(value[i], item)) return "item " + std::to_string(i) + ": " + *error;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return std::nullopt;
}

// A map keyed by enum value names.
template <NamedEnum E, typename T>
std::optional<std::string> Convert(const nlohmann::json& value, std::map<E, T>& out) {
    if (!value.is_object()) return "expected an object keyed by value names";
    std::map<E, T> items;
    for (const auto& [key, item] : value.items()) {
        const auto parsed = parseEnum<E>(key);
        if (!parsed) return Quoted(key) + " is not a value of this field's key";
        T converted{};
        if (auto error = Convert(item, converted)) return key + ": " + *error;
        items[*parsed] = std::move(converted);
    }
    out = std::move(items);
    return std::nullopt;
}

} // namespace DataValue

// The reader of one data file: it names the file in every problem, logs each problem as an
// error when it is found and keeps them for the data check.
class DataFileReader final {
public:
    DataFileReader(std::string file, DataProblems& problems);

    const std::string& File() const { return file_; }
    void Problem(std::string record, std::string field, std::string message);

private:
    std::string file_;
    DataProblems& problems_;
};

// Reads the fields of one record (a JSON object) into a plain struct. An absent field keeps the
// struct's default; a field of the wrong type is a problem and keeps the default as well. A
// field that nothing reads (a misspelt name) is reported when the reader goes out of scope.
class RecordReader final {
public:
    RecordReader(DataFileReader& file, std::string record, const nlohmann::json& object);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    bool IsObject() const { return object_.is_object(); }
    DataFileReader& Source() const { return file_; }
    const std::string& Record() const { return record_; }
    // Names the record better once its id is known ("listSkill[3] ID 4").
    void SetRecord(std::string record) { record_ = std::move(record); }
    void Problem(std::string_view field, std::string message);

    // True when the field is present and fits.
    template <typename T>
    bool Read(std::string_view field, T& out) {
        const nlohmann::json* value = Take(field);
        if (!value) return false;
        if (auto error = DataValue::Convert(*value, out)) {
            Problem(field, *error);
            return false;
        }
        return true;
    }

    // The same for a field the record cannot do without: its absence is a problem too.
    template <typename T>
    bool Require(std::string_view field, T& out) {
        if (!object_.is_object() || !object_.contains(std::string(field))) {
            Problem(field, "missing");
            return false;
        }
        return Read(field, out);
    }

    // A nested list of records: fn(RecordReader& item, std::size_t index) for each element.
    template <typename Fn>
    void ReadList(std::string_view field, Fn fn) {
        const nlohmann::json* value = Take(field);
        if (!value) return;
        if (!value->is_array()) {
            Problem(field, "expected a list of records");
            return;
        }
        for (std::size_t i = 0; i < value->size(); ++i) {
            const std::string name = std::string(field) + "[" + std::to_string(i) + "]";
            RecordReader item(file_, record_.empty() ? name : record_ + ", " + name, (*value)[i]);
            if (!item.IsObject()) {
                item.Problem("", "expected a record (a JSON object)");
                continue;
            }
            fn(item, i);
        }
    }

    // The raw value of a field, marked as read; null when absent.
    const nlohmann::json* Take(std::string_view field);

private:
    DataFileReader& file_;
    std::string record_;
    const nlohmann::json& object_;
    std::set<std::string, std::less<>> read_;
};
