#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Enum values as text. Save keys and data files embed the value names exactly as written,
// misspellings included, so every named enum carries a table of its names beside it:
//
//   template <> struct EnumNames<RARITY> {
//       static constexpr auto entries = enumEntries<RARITY>({{RARITY::COMMON, "COMMON"}, ...});
//   };
template <typename E>
struct EnumNames;

template <typename E>
using EnumEntry = std::pair<E, std::string_view>;

template <typename E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> enumEntries(const EnumEntry<E> (&entries)[N]) {
    std::array<EnumEntry<E>, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = entries[i];
    return out;
}

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

// The value's name, or empty for a value the enum does not name.
template <NamedEnum E>
constexpr std::string_view enumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::entries) {
        if (v == value) return name;
    }
    return {};
}

// The name, or for a value without one its number, as the game's keys have always read.
template <NamedEnum E>
std::string toString(E value) {
    const std::string_view name = enumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Exact, case-sensitive match of a name; nothing for any other text.
template <NamedEnum E>
constexpr std::optional<E> parseEnum(std::string_view text) {
    for (const auto& [v, name] : EnumNames<E>::entries) {
        if (name == text) return v;
    }
    return std::nullopt;
}

// Whether the value is one the enum names (a stored number may not be).
template <NamedEnum E>
constexpr bool isDefined(E value) {
    return !enumName(value).empty();
}
