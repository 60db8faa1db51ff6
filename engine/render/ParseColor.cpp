/*
 * Reads colours as hex digits or as names from two fixed tables. In data and tags a leading '#'
 * decides the path: such text goes to the hex parser and its failure is final, while text without
 * one is only looked up by name. The two differ in strictness and in table, so green is (0, 1, 0)
 * in data but 0x008000 in a tag.
 */
#include "engine/render/ParseColor.h"

#include "engine/core/CaseInsensitive.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Returns -1 for anything that is not a hex digit, which the parser tests for before using the
// value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes 0xRRGGBB with full alpha: 0xffa500 gives 1, 165/255 and 0.
constexpr Color rgb(unsigned value) {
    return {static_cast<float>((value >> 16) & 0xff) / 255.f, static_cast<float>((value >> 8) & 0xff) / 255.f,
            static_cast<float>(value & 0xff) / 255.f, 1.f};
}

using NamedColor = std::pair<std::string_view, Color>;

// The engine's own colour constants, which data files name.
constexpr NamedColor kEngineNames[] = {
    {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},  {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}},
    {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}}, {"orange", {1, 0.65f, 0, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"clear", {0, 0, 0, 0}},
};

// The names rich text knows, with the web's values.
constexpr NamedColor kRichTextNames[] = {
    {"aqua", rgb(0x00ffff)},   {"black", rgb(0x000000)},     {"blue", rgb(0x0000ff)},    {"brown", rgb(0xa52a2a)},
    {"cyan", rgb(0x00ffff)},   {"darkblue", rgb(0x0000a0)},  {"fuchsia", rgb(0xff00ff)}, {"green", rgb(0x008000)},
    {"grey", rgb(0x808080)},   {"lightblue", rgb(0xadd8e6)}, {"lime", rgb(0x00ff00)},    {"magenta", rgb(0xff00ff)},
    {"maroon", rgb(0x800000)}, {"navy", rgb(0x000080)},      {"olive", rgb(0x808000)},   {"orange", rgb(0xffa500)},
    {"purple", rgb(0x800080)}, {"red", rgb(0xff0000)},       {"silver", rgb(0xc0c0c0)},  {"teal", rgb(0x008080)},
    {"white", rgb(0xffffff)},  {"yellow", rgb(0xffff00)},
};

// N is deduced from the array, so tables of both lengths share this search.
template <std::size_t N>
std::optional<Color> named(const NamedColor (&names)[N], std::string_view text, bool ignoreCase) {
    for (const auto& [name, color] : names) {
        if (ignoreCase ? equalsIgnoringCase(name, text) : name == text) return color;
    }
    return std::nullopt;
}

} // namespace

std::optional<Color> parseHexColor(std::string_view text, HexForms forms) {
    const bool hash = text.starts_with('#');
    if (hash) text.remove_prefix(1);
    const bool loose = forms == HexForms::Loose;
    const bool shortForm = text.size() == 3 || text.size() == 4;
    if (!hash && !loose) return std::nullopt;
    // Checked before the digit loop, since digits has room for eight.
    if (!(text.size() == 6 || text.size() == 8 || (loose && shortForm))) return std::nullopt;
    std::array<int, 8> digits{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        digits[i] = hexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // Alpha stays 1 when the text has three or six digits.
    std::array<float, 4> channels{1.f, 1.f, 1.f, 1.f};
    const std::size_t count = shortForm ? text.size() : text.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // Times 17 doubles a short digit, as 8 becomes 0x88 (136) and f becomes 0xff; two digits
        // combine as 16 * high + low.
        const int value = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
        channels[i] = static_cast<float>(value) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> parseColor(std::string_view text) {
    if (text.starts_with('#')) return parseHexColor(text, HexForms::Strict);
    return named(kEngineNames, text, false);
}

std::optional<Color> parseTagColor(std::string_view text) {
    if (text.starts_with('#')) return parseHexColor(text, HexForms::Loose);
    // Case is ignored here, unlike in parseColor, so Red and RED both match.
    return named(kRichTextNames, text, true);
}

} // namespace engine
