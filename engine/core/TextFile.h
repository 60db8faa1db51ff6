#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one way the engine reads a text or JSON file from outside the program (data assets,
// files in the data folder, files a player or tool wrote). Whatever is wrong with the file
// (missing, a folder, unreadable, too large, not UTF-8, malformed JSON) comes back as an
// empty result after one log line naming the file and the reason; nothing throws.
class TextFile final {
public:
    enum class Problem { None, Missing, NotAFile, Unreadable, TooLarge, NotUtf8, Malformed };

    struct Options {
        // A missing file is an ordinary state (an optional settings file): no log line.
        bool missingIsNormal = false;
        // Larger files are refused before they are read whole into memory.
        std::size_t maxBytes = 64u << 20;
    };

    struct Text {
        std::optional<std::string> text;
        Problem problem = Problem::None;
    };
    struct Json {
        std::optional<nlohmann::json> json;
        Problem problem = Problem::None;
    };

    // `what` names the file in log lines ("service settings", an asset's relative path).
    static Text read(const std::string& path, std::string_view what, const Options& options);
    static Json readJson(const std::string& path, std::string_view what, const Options& options);
    static std::optional<std::string> read(const std::string& path, std::string_view what) {
        return read(path, what, Options{}).text;
    }
    static std::optional<nlohmann::json> readJson(const std::string& path, std::string_view what) {
        return readJson(path, what, Options{}).json;
    }

    // JSON text already in memory, with the same checks and log lines as a file's.
    static std::optional<nlohmann::json> parseJson(std::string_view text, std::string_view what);
    static bool isUtf8(std::string_view text);
};

} // namespace engine
