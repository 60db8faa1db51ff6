/*
 * Turns values into text and splices texts into patterns. fillPlaceholders makes one pass over the
 * pattern, and inserted arguments are not scanned again, so braces inside them stay as they are.
 * floatText gives the shortest digits that read back the same, while generalText rounds to a fixed
 * number of significant digits; both spell NaN and the infinities themselves.
 */
#include "foundation/core/ui/TextFormat.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// The index of a "{N}" starting at pattern[open], or -1 when the braces hold anything else.
int placeholderIndex(std::string_view pattern, std::size_t open, std::size_t& close) {
    close = pattern.find('}', open + 1);
    if (close == std::string_view::npos || close == open + 1) return -1;
    int index = 0;
    const char* first = pattern.data() + open + 1;
    const char* last = pattern.data() + close;
    auto [end, ec] = std::from_chars(first, last, index);
    // The whole text between the braces must be a number: "{1a}" stops short of last, a number too
    // big for int sets ec, and "{-1}" parses but is turned away as negative.
    if (ec != std::errc() || end != last || index < 0) return -1;
    return index;
}

} // namespace

std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}", and "{{{0}}}"
        // with the argument "x" gives "{x}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        std::size_t close = 0;
        const int index = placeholderIndex(pattern, i, close);
        if (index < 0 || static_cast<std::size_t>(index) >= args.size()) {
            engine::Log::warning("text \"", pattern, "\": placeholder without an argument at ", i);
            // Just the brace is copied; the loop goes on right after it and treats what follows as
            // ordinary pattern text.
            out += c;
            continue;
        }
        out += args[static_cast<std::size_t>(index)];
        // Leaves i on the closing brace, which the loop's own step then passes.
        i = close;
    }
    return out;
}

namespace {

template <typename F>
std::string shortestText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

} // namespace

std::string floatText(float value) { return shortestText(value); }
std::string floatText(double value) { return shortestText(value); }

namespace {

std::string generalDigits(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // %g switches to exponent form when the number needs more whole digits than allowed: 12345678
    // at 7 digits reads "1.234568e+07".
    const int length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    std::string text(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
    // A value that rounds to zero from below reads "0".
    return text == "-0" ? "0" : text;
}

} // namespace

std::string generalText(float value) { return generalDigits(static_cast<double>(value), 7); }
std::string generalText(double value) { return generalDigits(value, 15); }
