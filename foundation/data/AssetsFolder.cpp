/*
 * Tests the assets folder in three steps: it is a folder, it can be listed, and it holds at least
 * one table file. The first failure is the answer.
 */
#include "foundation/data/AssetsFolder.h"

#include "engine/core/Paths.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/TableRegistry.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string AssetsFolderProblem() {
    const fs::path folder = engine::Paths::assetsDir();
    const std::string named = "the assets folder " + folder.string();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return named + (fs::exists(folder, ec) ? " is not a folder" : " does not exist");
    // Opening the iterator is itself the read test; its entries are not looked at.
    fs::directory_iterator readable(folder, ec);
    if (ec) return named + " cannot be read: " + ec.message();
    // Some tables may be missing or broken: the data check names those. None at all is no game.
    const fs::path tables = folder / GameDatabase::PATH;
    bool anyTable = false;
    // Left empty: it only lets ForEachTable go through the table names.
    GameDatabase names;
    ForEachTable(names, [&](std::string_view name, const auto&) {
        // Once a table is found, the short circuit skips the remaining disk look-ups.
        anyTable = anyTable || fs::is_regular_file(tables / (std::string(name) + ".json"), ec);
    });
    if (!anyTable) return named + " holds none of the game's data tables (" + std::string(GameDatabase::PATH) + "/*.json)";
    return {};
}
