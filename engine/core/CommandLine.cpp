#include "engine/core/CommandLine.h"

#include "engine/core/Log.h"

#include <charconv>

namespace engine {

CommandLine::CommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) args_.emplace_back(argv[i]);
}

bool CommandLine::has(std::string_view flag) const {
    for (const auto& a : args_) {
        if (a == flag) return true;
    }
    return false;
}

std::optional<std::string> CommandLine::value(std::string_view option) const {
    for (std::size_t i = 0; i + 1 < args_.size(); ++i) {
        if (args_[i] == option) return args_[i + 1];
    }
    return std::nullopt;
}

std::optional<int> CommandLine::intValue(std::string_view option) const {
    auto text = value(option);
    if (!text) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
    if (ec != std::errc() || end != text->data() + text->size() || v < 0) {
        Log::error("option ", option, " needs a whole number, got '", *text, "'");
        return std::nullopt;
    }
    return v;
}

} // namespace engine
