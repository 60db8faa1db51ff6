#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The executable's options, read against a table that declares each one, so that adding an
// option is one line in the table. "--name value" and "--name=value" both work; a value never
// starts with "--", so a missing value cannot swallow the next option. Anything the table does
// not declare is an error, as is a malformed value; "--help" (or "-h") asks for the usage.
class CommandLine final {
public:
    enum class Kind {
        Flag,  // no value
        Text,  // any non-empty value
        Count, // a whole number from 0 to 2^31 - 1
    };
    struct Option {
        std::string_view name;      // "--frames"
        Kind kind = Kind::Flag;
        std::string_view valueName; // "N", shown in the usage
        std::string_view help;
    };

    CommandLine() = default;
    CommandLine(int argc, const char* const* argv, std::span<const Option> options);
    // Without a table every argument is taken as a flag (tests that only pass flags).
    CommandLine(int argc, const char* const* argv);

    // The first fault met, in words for the player; empty when the line is fine.
    const std::string& error() const { return error_; }
    bool ok() const { return error_.empty(); }
    bool helpRequested() const { return help_; }
    static std::string usage(std::string_view program, std::span<const Option> options);

    bool has(std::string_view flag) const;
    std::optional<std::string> value(std::string_view option) const;
    // A Count option's value (checked while parsing).
    std::optional<int> intValue(std::string_view option) const;

    // Whole number from 0 to 2^31 - 1 written in plain digits, or nothing.
    static std::optional<int> parseCount(std::string_view text);
    struct Size {
        int width = 0;
        int height = 0;
    };
    // "WIDTHxHEIGHT", each from 1 to kMaxSide, nothing before or after; or nothing.
    static constexpr int kMaxSide = 16384;
    static std::optional<Size> parseSize(std::string_view text);

private:
    std::set<std::string, std::less<>> flags_;
    std::map<std::string, std::string, std::less<>> values_;
    std::string error_;
    bool help_ = false;
};

} // namespace engine
