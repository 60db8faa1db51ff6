#pragma once

#include "foundation/core/enums/EnumNames.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Fills "{0}", "{1}"... in a text with its arguments, as the game's texts and key patterns
// are written; "{{" and "}}" stand for single braces. Numbers print in the shortest form that
// reads back the same, bools as "True"/"False", named enums as their names. Texts can come from
// data files, so a placeholder without an argument stays as written and is logged.
std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> args);

std::string floatText(float value);
std::string floatText(double value);
// The general format of screens: at most 7 significant digits for a float and 15 for a
// double, no trailing zeros, so the noise of binary fractions does not show (0.155f x 100
// reads "15.5", 12.5 - 10.1 reads "2.4").
std::string generalText(float value);
std::string generalText(double value);

template <typename T>
std::string toText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (NamedEnum<T>) {
        return toString(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::is_same_v<T, float>) {
            return floatText(value);
        } else {
            return floatText(static_cast<double>(value));
        }
    } else {
        static_assert(std::is_integral_v<T>, "formatText takes texts, numbers, bools and enums");
        return std::to_string(value);
    }
}

template <typename... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> texts{toText(args)...};
    return fillPlaceholders(pattern, texts);
}
