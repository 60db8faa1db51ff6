#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// "--name value" and "--flag" options of the game executable.
class CommandLine final {
public:
    CommandLine() = default;
    CommandLine(int argc, const char* const* argv);

    bool has(std::string_view flag) const;
    std::optional<std::string> value(std::string_view option) const;
    // The option's value as a positive integer; nullopt (and a logged error) when malformed.
    std::optional<int> intValue(std::string_view option) const;

private:
    std::vector<std::string> args_;
};

} // namespace engine
