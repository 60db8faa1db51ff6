/*
 * Formats a craft's length and its remaining time, dropping fractions rather than rounding them.
 */
#include "hero_screens/forge/CraftTimeText.h"

#include "foundation/core/enums/GameString.h"
#include "foundation/core/ui/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace CraftTimeText {

std::string Wait(float seconds) {
    const auto whole = static_cast<std::int64_t>(seconds);
    const auto hours = static_cast<std::int64_t>(seconds / 3600.f);
    if (whole < 3600) return formatText(GameString::CRAFT_TIME_FORMAT_MIN, static_cast<std::int64_t>(seconds / 60.f));
    if (whole % 3600 == 0) return formatText(GameString::CRAFT_TIME_FORMAT_HOUR, hours);
    // Minutes past the last full hour: 5430 seconds give 90 - 60 * 1 = 30, so 1 hour 30, with the
    // odd 30 seconds dropped.
    const std::int64_t minutes = static_cast<std::int64_t>(seconds / 60.f) - 60 * hours;
    return formatText(GameString::CRAFT_TIME_FORMAT_HOUR_AND_MIN, hours, minutes);
}

std::string Countdown(double seconds) {
    // Negative time shows as 00:00:00, and 90061 seconds wrap to 3661, shown as 01:01:01.
    const auto whole = static_cast<std::int64_t>(std::max(0.0, std::floor(seconds))) % 86'400;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600), static_cast<int>(whole / 60 % 60),
                  static_cast<int>(whole % 60));
    return text;
}

} // namespace CraftTimeText
