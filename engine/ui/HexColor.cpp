/*
 * Parses colour text into floating-point channels from 0 to 1, giving nothing for text it does not
 * recognise. parseTagColor sends text with a leading '#' to parseHexColor and looks up the rest in
 * a table of names, ignoring case.
 */
#include "engine/ui/HexColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine::ui {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// Names must be in lower case, since the lookup lowers the text before comparing.
constexpr std::array<NamedColor, 22> kNamed{{
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
}};

} // namespace

std::optional<Color> parseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    std::array<int, 8> digits{};
    // Checked before the loop, so the digits cannot overrun their array of 8.
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        digits[i] = hexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // Alpha stays 1 when the text has no alpha digits.
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    bool shortForm = text.size() <= 4;
    std::size_t count = shortForm ? text.size() : text.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // A short digit stands for itself doubled: 8 * 17 = 136, the same as "88" (8 * 16 + 8).
        int value = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
        channels[i] = static_cast<float>(value) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> parseTagColor(std::string_view text) {
    // Without the '#', text is tried as a name alone, so "ff0000" gives nothing here although
    // parseHexColor accepts it.
    if (!text.empty() && text.front() == '#') return parseHexColor(text);
    std::string lower(text);
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const NamedColor& named : kNamed) {
        if (named.name == lower) {
            return Color{static_cast<float>((named.rgb >> 16) & 0xff) / 255.f,
                         static_cast<float>((named.rgb >> 8) & 0xff) / 255.f,
                         static_cast<float>(named.rgb & 0xff) / 255.f, 1.f};
        }
    }
    return std::nullopt;
}

} // namespace engine::ui
