#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's data files, found by a path relative to the assets folder ("Data/GameDB.json").
// Paths that could reach outside that folder (absolute, "..", backslashes) are refused. Every
// failure is logged, naming the path, and reported as an empty result; nothing throws.
// Safe from any thread.
class Resources {
public:
    struct JsonFile {
        std::string name; // the file name without ".json"
        nlohmann::json data;
    };

    static std::optional<std::string> loadText(std::string_view relPath);
    // Tries the path as given, then with ".json" appended, so "Data/GameDB" finds
    // Data/GameDB.json.
    static std::optional<nlohmann::json> loadJson(std::string_view relPath);
    // Every *.json directly in a folder, sorted by file name, for tables kept one file per
    // record. Files that fail to parse are logged and left out.
    static std::vector<JsonFile> loadJsonDir(std::string_view relDir);

    // A file or folder; a missing one is not an error.
    static bool exists(std::string_view relPath);
    // Where the path leads, whether or not anything is there; empty if refused.
    static std::string fullPath(std::string_view relPath);
};

} // namespace engine
