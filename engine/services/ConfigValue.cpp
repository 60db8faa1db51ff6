/*
 * Reads a configuration text as a bool, double or whole number on demand. Each reader trims
 * surrounding white space first, and text that does not fit gives false or 0 instead of an error.
 */
#include "engine/services/ConfigValue.h"

#include "engine/core/CaseInsensitive.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace engine::services {
namespace {

constexpr std::array<std::string_view, 6> kTrueTexts{"1", "true", "t", "yes", "y", "on"};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

template <typename T>
bool parseWhole(std::string_view text, T& out) {
    // from_chars takes no leading plus sign, so "+5" needs it removed.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12abc" stops at "a" and is refused.
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

bool ConfigValue::asBool() const {
    const std::string_view text = trimmed(text_);
    return std::any_of(kTrueTexts.begin(), kTrueTexts.end(),
                       [text](std::string_view truth) { return equalsIgnoringCase(text, truth); });
}

double ConfigValue::asDouble() const {
    double value = 0.0;
    // from_chars also accepts "inf" and "nan", which must not reach callers.
    if (!parseWhole(trimmed(text_), value) || !std::isfinite(value)) return 0.0;
    return value;
}

std::int64_t ConfigValue::asLong() const {
    const std::string_view text = trimmed(text_);
    std::int64_t whole = 0;
    // Tried first because a double is exact only up to 2^53: 9007199254740993 would lose its last
    // digit. Texts such as "-2.9" or "1e3" fall through and give -2 and 1000.
    if (parseWhole(text, whole)) return whole;
    const double value = asDouble();
    // 2^63 as a double: beyond it there is no whole number to give.
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // The tests differ because 2^63 does not fit the type while -2^63 does.
    if (value >= limit || value < -limit) return 0;
    return static_cast<std::int64_t>(std::trunc(value));
}

} // namespace engine::services
