/*
 * Loads the static game data from JSON files and keeps one shared copy in the engine's world. A
 * load reads the tables first and the level files next, because the level table supplies their
 * folder; then it checks the data, logs what the check found and repairs the result. A file that
 * cannot be read adds a problem and leaves its table empty or its level out, so loading goes on.
 * Instance() runs this once and hands out the kept object until Unload() drops it.
 */
#include "foundation/data/GameDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "foundation/data/CheckVerdicts.h"
#include "foundation/data/DataCheck.h"
#include "foundation/data/DataRepair.h"
#include "foundation/data/RecordRead.h"
#include "foundation/data/TableRegistry.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The loaded database belongs to the world: a fresh runtime loads the data again.
struct LoadedDatabase {
    std::unique_ptr<GameDatabase> database;
};

std::unique_ptr<GameDatabase>& Cached() { return engine::World::get<LoadedDatabase>().database; }

// The root object of a table file, or null after reporting why there is none.
std::optional<nlohmann::json> ReadRoot(DataFileReader& file) {
    if (!engine::Resources::exists(file.File())) {
        file.Problem("", "", "missing; the table is empty");
        return std::nullopt;
    }
    auto json = engine::Resources::loadJson(file.File());
    if (!json) {
        file.Problem("", "", "not readable as JSON (the log has the parser's message); the table is empty");
        return std::nullopt;
    }
    if (!json->is_object()) {
        file.Problem("", "", "expected a JSON object; the table is empty");
        return std::nullopt;
    }
    return json;
}

// The level table's file names only its folder; the levels are read after every table.
void ReadTableFile(RecordReader& root, LevelConfigManager& levels) {
    root.Read("folderPath", levels.folderPath);
}

void ReadTableFile(RecordReader& root, DataResource& resources) {
    RecordRead::ReadFields(root, resources);
}

template <IsRecordTable Table>
void ReadTableFile(RecordReader& root, Table& table) {
    root.Read("folderPath", table.folderPath);
    RecordRead::ReadTable(root, table);
}

void LoadLevels(GameDatabase& db, DataProblems& problems) {
    LevelConfigManager& levels = db.levelConfigManager;
    DataFileReader tableFile(levels.sourceFile, problems);
    if (levels.folderPath.empty()) {
        tableFile.Problem("", "folderPath", "missing; no level is read");
        return;
    }
    std::error_code ec;
    const fs::path folder = engine::Resources::fullPath(levels.folderPath);
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        tableFile.Problem("", "folderPath", DataValue::Quoted(levels.folderPath) + " is not a folder of the assets; no level is read");
        return;
    }
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json") names.push_back(it->path().filename().string());
    }
    // Directory iteration has no fixed order, so sorting makes the level order repeatable. The
    // sort compares text: Level_10 would come before Level_2, but after Level_02.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        DataFileReader file(levels.folderPath + "/" + name, problems);
        const auto json = ReadRoot(file);
        if (!json) continue;
        LevelConfig level;
        level.name = fs::path(name).stem().string();
        level.sourceFile = file.File();
        {
            // The block ends the reader, which was handed level.name, before the level is moved
            // into the list.
            RecordReader reader(file, level.name, *json);
            RecordRead::ReadFields(reader, level, RecordRead::KeyNaming::Replace);
        }
        levels.listLevel.push_back(std::move(level));
    }
}

} // namespace

GameDatabase& GameDatabase::Instance() {
    auto& instance = Cached();
    // The slot stays empty until Load returns, so code run by Load must not call Instance(): it
    // would start a second load.
    if (!instance) instance = Load(PATH);
    return *instance;
}

void GameDatabase::Unload() {
    // References obtained from Instance() dangle after this.
    Cached().reset();
}

std::unique_ptr<GameDatabase> GameDatabase::LoadRaw(std::string_view path) {
    auto db = std::make_unique<GameDatabase>();
    ForEachTable(*db, [&](std::string_view name, auto& table) {
        DataFileReader file(std::string(path) + "/" + std::string(name) + ".json", db->loadProblems_);
        // Set before the root is read, so that even a table whose file is missing can name that
        // file in later messages.
        table.sourceFile = file.File();
        const auto json = ReadRoot(file);
        if (!json) return;
        RecordReader root(file, "", *json);
        ReadTableFile(root, table);
    });
    LoadLevels(*db, db->loadProblems_);
    return db;
}

std::unique_ptr<GameDatabase> GameDatabase::Load(std::string_view path) {
    auto db = LoadRaw(path);
    // Checked once per version of the data; every start names the problems all the same.
    const DataProblems problems = CheckVerdicts::Remembered("database", path, [&db] {
        // The load problems lead the check's list and are logged by the load itself.
        DataProblems found = DataCheck(*db);
        // With 3 load problems and 5 in the check's list, the first 3 are erased and 2 stay, so
        // the remembered verdict holds just what the checks found. This relies on the load
        // problems coming first and in full.
        found.erase(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(db->LoadProblems().size()));
        for (DataProblem& problem : ContentCheck(*db)) found.push_back(std::move(problem));
        return found;
    });
    for (const DataProblem& problem : problems) engine::Log::error("GameDB: ", problem.Text());
    // Runs after the checks, so they judge the data as written, and outside the remembered step,
    // so a load that reuses a verdict is still repaired.
    RepairDatabase(*db);
    return db;
}
