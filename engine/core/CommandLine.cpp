/*
 * Parses the arguments in one pass against a table of options, filing flags in one set and values
 * in a map, both keyed by the option's full name with its dashes. The pass stops at the first
 * fault and leaves its message in error_, so callers check ok() before they trust the lookups. The
 * number and size parsers are static and serve both the pass and later reads.
 */
#include "engine/core/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// The result points into the caller's table and is used only while that table lives.
const CommandLine::Option* find(std::span<const CommandLine::Option> options, std::string_view name) {
    auto it = std::find_if(options.begin(), options.end(), [name](const auto& o) { return o.name == name; });
    return it == options.end() ? nullptr : &*it;
}

std::string needs(const CommandLine::Option& option) {
    std::string what = option.kind == CommandLine::Kind::Count ? "a whole number " : "a value ";
    return std::string(option.name) + " needs " + what + std::string(option.valueName);
}

} // namespace

CommandLine::CommandLine(int argc, const char* const* argv) {
    // argv[0] is the program's name, so reading starts at 1.
    for (int i = 1; i < argc; ++i) flags_.emplace(argv[i]);
}

CommandLine::CommandLine(int argc, const char* const* argv, std::span<const Option> options) {
    for (int i = 1; i < argc && ok(); ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after a help request, so a later fault is still reported alongside
            // it.
            help_ = true;
            continue;
        }
        std::optional<std::string_view> inlineValue;
        // Only the first '=' splits, so "--name=a=b" has the value "a=b".
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const Option* option = find(options, arg);
        if (!option) {
            error_ = arg.starts_with("-") ? "unknown option " + std::string(arg)
                                          : "unexpected argument '" + std::string(arg) + "'";
            break;
        }
        if (option->kind == Kind::Flag) {
            if (inlineValue) error_ = std::string(arg) + " takes no value";
            flags_.emplace(arg);
            continue;
        }
        std::string_view text;
        if (inlineValue) {
            // An inline value is taken as it is. A separate one is refused only if it starts with
            // "--", so "-5" passes as Text but fails the Count check below.
            text = *inlineValue;
        } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
            // Stepping i here keeps the loop from reading the value again as an option.
            text = argv[++i];
        } else {
            error_ = needs(*option);
            break;
        }
        if (text.empty()) {
            error_ = needs(*option) + ", got an empty one";
        } else if (option->kind == Kind::Count && !parseCount(text)) {
            error_ = needs(*option) + " (0 to 2147483647), got '" + std::string(text) + "'";
        }
        // A repeated option keeps its last value.
        values_.insert_or_assign(std::string(arg), std::string(text));
    }
}

std::string CommandLine::usage(std::string_view program, std::span<const Option> options) {
    std::string out = "usage: " + std::string(program) + " [options]\n\noptions:\n";
    std::size_t width = 0;
    auto left = [](const Option& o) {
        return std::string(o.name) + (o.kind == Kind::Flag ? "" : " " + std::string(o.valueName));
    };
    // The first pass finds the widest left column, so that the second can line up the help texts.
    for (const auto& o : options) width = std::max(width, left(o).size());
    for (const auto& o : options) {
        std::string l = left(o);
        out += "  " + l + std::string(width - l.size() + 2, ' ') + std::string(o.help) + "\n";
    }
    // "--help" is 6 characters, so width - 4 is the usual width - 6 + 2. The test keeps the
    // unsigned subtraction from wrapping when the table is empty or its names are short.
    out += "  --help" + std::string(width > 6 ? width - 4 : 2, ' ') + "prints this list and exits\n";
    return out;
}

// Knows flags only: an option that carries a value is found through value(), not here.
bool CommandLine::has(std::string_view flag) const { return flags_.contains(flag); }

std::optional<std::string> CommandLine::value(std::string_view option) const {
    auto it = values_.find(option);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// Empty both when the option is absent and when its text is not a count.
std::optional<int> CommandLine::intValue(std::string_view option) const {
    auto text = value(option);
    return text ? parseCount(*text) : std::nullopt;
}

std::optional<int> CommandLine::parseCount(std::string_view text) {
    // from_chars would accept a leading minus, so the digits are checked first.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Too large a number, such as 2147483648, ends here with an out-of-range code.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<CommandLine::Size> CommandLine::parseSize(std::string_view text) {
    // Splits at the first x: "1x2x3" leaves "2x3" as the height, which parseCount refuses.
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = parseCount(text.substr(0, x));
    const auto height = parseCount(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxSide || *height > kMaxSide) return std::nullopt;
    return Size{*width, *height};
}

} // namespace engine
