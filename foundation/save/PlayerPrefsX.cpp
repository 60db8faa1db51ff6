/*
 * Turns typed values into the ints, floats and strings the preference store can hold, and back
 * again. Reads first check that the key exists, then convert what is stored, and fall back to the
 * caller's default with a log entry when the conversion fails. List reads go from listText through
 * parseList and parseNumber; writeList produces the same text in reverse. Reads never write to the
 * store, so a damaged value is reported again on the next read. Whether a write is flushed differs
 * by method.
 */
#include "foundation/save/PlayerPrefsX.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/save/DateTimeText.h"

#include <charconv>
#include <cmath>

namespace {

engine::Prefs& store() { return engine::Prefs::instance(); }

// Separates three results: ok with a list, ok without one for empty text, and not ok for text that
// fails to parse. readList uses its default only for the last.
template <typename T>
struct ParsedList {
    bool ok = true;
    std::optional<std::vector<T>> list;
};

// Succeeds only if the whole piece is one number that fits T. For int, "12" passes, while "12a"
// and "1.5" leave characters over, and "3000000000" is out of range. Empty pieces and leading
// spaces fail too.
template <typename T>
bool parseNumber(std::string_view piece, T& value) {
    const char* last = piece.data() + piece.size();
    auto [end, ec] = std::from_chars(piece.data(), last, value);
    return !piece.empty() && ec == std::errc() && end == last;
}

// Splits at each colon and gives up at the first bad piece, so a caller never gets a partial list.
// "1:2:3" gives three entries and "7" gives one, but "1::2" and "1:" fail because they contain an
// empty piece.
template <typename T>
ParsedList<T> parseList(std::string_view text) {
    ParsedList<T> out;
    if (text.empty()) return out;
    std::vector<T> values;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        const std::string_view piece = text.substr(start, colon == std::string_view::npos ? text.npos : colon - start);
        T value{};
        if (!parseNumber(piece, value)) return {false, std::nullopt};
        values.push_back(value);
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    out.list = std::move(values);
    return out;
}

// Prefs answers a key of another type with the caller's default; two different defaults
// tell such a key from a stored value.
bool holdsInt(const std::string& key) {
    // Both probes are needed. A stored 0 equals the first default and is found by the second, a
    // stored 1 the other way round; a key of another type returns both defaults and gives false.
    return store().getInt(key, 0) != 0 || store().getInt(key, 1) != 1;
}

bool holdsFloat(const std::string& key) {
    return store().getFloat(key, 0.f) != 0.f || store().getFloat(key, 1.f) != 1.f;
}

// A list stored as a bare number (a save edited with the wrong type) reads as that number's
// text: a list of one entry, or the default when the entry is of the wrong kind.
std::string listText(const std::string& key) {
    std::string number;
    if (holdsInt(key)) {
        number = std::to_string(store().getInt(key, 0));
    } else if (holdsFloat(key)) {
        number = floatText(store().getFloat(key, 0.f));
    } else {
        return store().getString(key);
    }
    engine::Log::warning("save: \"", key, "\" holds the number ", number, " instead of a list; reading it as \"", number, "\"");
    return number;
}

template <typename T>
std::optional<std::vector<T>> readList(const std::string& key, std::string_view defaultValue) {
    if (store().hasKey(key)) {
        const std::string text = listText(key);
        ParsedList<T> parsed = parseList<T>(text);
        // A key that holds empty text returns no list here; the default does not replace it.
        if (parsed.ok) return std::move(parsed.list);
        engine::Log::error("save: \"", key, "\" holds \"", text, "\", which is no list of numbers; reading \"",
                           defaultValue, "\" instead");
    }
    // Reached when the key is absent or its text did not parse. The default goes through the same
    // parser, so a malformed one is logged and gives no list.
    ParsedList<T> fallback = parseList<T>(defaultValue);
    if (!fallback.ok) engine::Log::error("save: default \"", defaultValue, "\" of \"", key, "\" is no list of numbers");
    return std::move(fallback.list);
}

// Joins the entries with colons, so 1, 0, 2 becomes "1:0:2". An empty span is stored as empty text
// and reads back as no list, not as an empty one.
template <typename T>
void writeList(const std::string& key, std::span<const T> list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ':';
        text += toText(list[i]);
    }
    store().setString(key, text);
    store().flush();
}

} // namespace

int PlayerPrefsX::GetInt(const std::string& key, int defaultValue) {
    if (!store().hasKey(key)) return defaultValue;
    if (holdsInt(key)) return store().getInt(key, defaultValue);
    std::string shown;
    if (holdsFloat(key)) {
        const float stored = store().getFloat(key, 0.f);
        // Casting a float outside the int range is undefined, so the bound stays below 2147483647.
        // A stored 120.0 gives 120; 120.5 fails the trunc comparison and ends at the default.
        if (std::isfinite(stored) && stored == std::trunc(stored) && std::fabs(stored) < 2.1e9f) {
            engine::Log::warning("save: \"", key, "\" holds the float ", stored, "; reading it as a whole number");
            return static_cast<int>(stored);
        }
        shown = floatText(stored);
    } else {
        shown = store().getString(key);
        int value = 0;
        if (parseNumber(std::string_view(shown), value)) {
            engine::Log::warning("save: \"", key, "\" holds the text \"", shown, "\"; reading it as a number");
            return value;
        }
    }
    engine::Log::error("save: \"", key, "\" holds \"", shown, "\", which is no whole number; reading ", defaultValue,
                       " instead");
    return defaultValue;
}

float PlayerPrefsX::GetFloat(const std::string& key, float defaultValue) {
    if (!store().hasKey(key)) return defaultValue;
    if (holdsFloat(key)) return store().getFloat(key, defaultValue);
    if (holdsInt(key)) {
        const int stored = store().getInt(key, 0);
        engine::Log::warning("save: \"", key, "\" holds the int ", stored, "; reading it as a float");
        // Ints beyond 16777216 may be rounded, because a float holds 24 significant bits: 16777217
        // becomes 16777216.
        return static_cast<float>(stored);
    }
    const std::string text = store().getString(key);
    float value = 0.f;
    if (parseNumber(std::string_view(text), value)) {
        engine::Log::warning("save: \"", key, "\" holds the text \"", text, "\"; reading it as a number");
        return value;
    }
    engine::Log::error("save: \"", key, "\" holds \"", text, "\", which is no number; reading ", defaultValue,
                       " instead");
    return defaultValue;
}

bool PlayerPrefsX::GetBool(const std::string& name, bool defaultValue) {
    if (!store().hasKey(name)) return defaultValue;
    // Once the key exists, defaultValue no longer matters: a stored 0, 2 or text reads as false
    // even if the default is true. Unlike GetInt, this does not convert the text "1".
    return store().getInt(name, 0) == 1;
}

bool PlayerPrefsX::GetBool(const std::string& name) { return GetBool(name, false); }

void PlayerPrefsX::SetBool(const std::string& name, bool booleanValue) {
    store().setInt(name, booleanValue ? 1 : 0);
    store().flush();
}

std::optional<std::vector<int>> PlayerPrefsX::GetList(const std::string& key, std::string_view defaultValue) {
    return readList<int>(key, defaultValue);
}

std::optional<std::vector<float>> PlayerPrefsX::GetListFloat(const std::string& key, std::string_view defaultValue) {
    return readList<float>(key, defaultValue);
}

void PlayerPrefsX::SetList(const std::string& key, std::span<const int> list) { writeList(key, list); }

void PlayerPrefsX::SetList(const std::string& key, std::span<const float> list) { writeList(key, list); }

// Reads the halves independently, so a missing one is filled from the default and the result can
// mix both. With low 5 stored, high absent and a default of -1, the result is -4294967291.
std::int64_t PlayerPrefsX::GetLong(const std::string& key, std::int64_t defaultValue) {
    int lowDefault = 0;
    int highDefault = 0;
    SplitLong(defaultValue, lowDefault, highDefault);
    const int low = GetInt(key + "_lowBits", lowDefault);
    const int high = GetInt(key + "_highBits", highDefault);
    // Each half passes through uint32_t so that a negative int is not sign-extended. The value
    // 4294967295 is stored as low -1 and high 0; widening that -1 directly would set the upper 32
    // bits and return -1.
    const std::uint64_t bits = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
                               static_cast<std::uint32_t>(low);
    return static_cast<std::int64_t>(bits);
}

std::int64_t PlayerPrefsX::GetLong(const std::string& key) { return GetLong(key, 0); }

// The two halves are separate writes and belong together; the caller has to flush after both.
void PlayerPrefsX::SetLong(const std::string& key, std::int64_t value) {
    int low = 0;
    int high = 0;
    SplitLong(value, low, high);
    store().setInt(key + "_lowBits", low);
    store().setInt(key + "_highBits", high);
}

// Cuts the bit pattern in two without loss, and either half may come out negative. 5000000000
// gives high 1 and low 705032704, since 4294967296 + 705032704 is the input.
void PlayerPrefsX::SplitLong(std::int64_t input, int& lowBits, int& highBits) {
    const auto bits = static_cast<std::uint64_t>(input);
    lowBits = static_cast<int>(static_cast<std::uint32_t>(bits));
    highBits = static_cast<int>(static_cast<std::uint32_t>(bits >> 32));
}

engine::DateTime PlayerPrefsX::GetDateTime(const std::string& key, const engine::DateTime& defaultValue) {
    if (!store().hasKey(key)) return defaultValue;
    const std::string text = store().getString(key);
    // The game stores only times of its own running: one before 1970 is a value cut short.
    if (auto time = DateTimeText::parse(text); time && time->ticks >= engine::DateTime::UnixEpochTicks) return *time;
    engine::Log::error("save: \"", key, "\" holds \"", text, "\", which is no date; reading the default instead");
    return defaultValue;
}

// Passing false lets a caller group several writes before one flush.
void PlayerPrefsX::SetDateTime(const std::string& key, const engine::DateTime& value, bool flush) {
    store().setString(key, DateTimeText::format(value));
    if (flush) store().flush();
}
