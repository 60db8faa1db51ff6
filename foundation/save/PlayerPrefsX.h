#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Encodings of the save format over the preference store: flags, lists joined by ":", 64-bit
// values in two int keys, dates as text. The array and list forms of these helpers are one
// here. Stored text is outside input: a value that does not parse is logged and reads as the
// caller's default, and the stored value stays as it is until the game writes the key.
class PlayerPrefsX final {
public:
    // The int under the key, or the default when absent. A value of another type that still
    // reads as a whole number (the text "120", the float 120.0) is taken with a warning; any
    // other value is logged and reads as the default.
    static int GetInt(const std::string& key, int defaultValue);
    // The same for floats: an int or a numeric text is taken with a warning.
    static float GetFloat(const std::string& key, float defaultValue);

    // True only when the key exists and holds exactly 1; an absent key reads as the default.
    static bool GetBool(const std::string& name, bool defaultValue);
    static bool GetBool(const std::string& name);
    // Stores 1 or 0 and flushes.
    static void SetBool(const std::string& name, bool booleanValue);

    // The stored text, or defaultValue when the key is absent, split at ":". Empty text is no
    // list at all, which is not the same as an empty list.
    static std::optional<std::vector<int>> GetList(const std::string& key, std::string_view defaultValue = "");
    static std::optional<std::vector<float>> GetListFloat(const std::string& key, std::string_view defaultValue = "");
    // Both flush.
    static void SetList(const std::string& key, std::span<const int> list);
    static void SetList(const std::string& key, std::span<const float> list);

    // In key + "_lowBits" and key + "_highBits"; an absent half reads as that half of the
    // default.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static std::int64_t GetLong(const std::string& key);
    // Without a flush.
    static void SetLong(const std::string& key, std::int64_t value);
    static void SplitLong(std::int64_t input, int& lowBits, int& highBits);

    // The date stored as text, or defaultValue when the key is absent or unreadable (a date
    // before 1970 counts as unreadable: the game never stores one).
    static engine::DateTime GetDateTime(const std::string& key, const engine::DateTime& defaultValue);
    static void SetDateTime(const std::string& key, const engine::DateTime& value, bool flush);
};
