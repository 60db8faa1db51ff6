#pragma once

#include "foundation/data/DataProblem.h"
#include "foundation/data/LevelConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace devtools {

// A level file as the tools edit it. The document is kept as read, so whatever a tool does not
// change (fields it does not know, the key order, whole numbers written as such) is written
// back as it was; the level itself is read by the game's own reader.
class LevelFile final {
public:
    // Nothing, and the reason, for a file that is missing or not a JSON object. Values the
    // game's reader refuses are in Problems().
    static std::optional<LevelFile> Read(const std::filesystem::path& path, std::string& error);

    const std::filesystem::path& Path() const { return path_; }
    const LevelConfig& Level() const { return level_; }
    const DataProblems& Problems() const { return problems_; }

    // The waves replace the file's, matched by position: a wave or an enemy already in the file
    // keeps the fields the waves do not hold.
    void SetWaves(const std::vector<WaveData>& waves);
    // Writes the bonuses, the coins and both stone configurations into the file's entry of the
    // same difficulty; false when the file has none.
    bool SetDifficulty(const LevelDifficultData& data);

    std::string Text() const;
    bool Changed() const { return Text() != original_; }
    // Through a file beside the target that then replaces it, so a failed write loses nothing.
    bool Write(const std::filesystem::path& path, std::string& error) const;

private:
    std::filesystem::path path_;
    std::string original_;
    nlohmann::ordered_json document_;
    LevelConfig level_;
    DataProblems problems_;
};

// A level named on the command line: a number (5 is Data/Levels/Level_05.json under the assets
// folder), else a path.
std::filesystem::path LevelPath(const std::string& name, const std::filesystem::path& assets);
// Every level file of the assets folder, in file-name order.
std::vector<std::filesystem::path> LevelPaths(const std::filesystem::path& assets);

} // namespace devtools
