#include "foundation/data/GameDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "foundation/data/DataCheck.h"
#include "foundation/data/DataRepair.h"
#include "foundation/data/TableLoaders.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The loaded database belongs to the world: a fresh runtime loads the data again.
struct LoadedDatabase {
    std::unique_ptr<GameDatabase> database;
};

std::unique_ptr<GameDatabase>& Cached() { return engine::World::get<LoadedDatabase>().database; }

using TableLoader = void (*)(RecordReader&, GameDatabase&);

struct TableFile {
    std::string_view name;
    ScriptableObjectManager* table; // null for the asset table, which has no folder
    TableLoader load;               // null for the level table, whose records are files
};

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
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        DataFileReader file(levels.folderPath + "/" + name, problems);
        const auto json = ReadRoot(file);
        if (!json) continue;
        LevelConfig level;
        level.name = fs::path(name).stem().string();
        level.sourceFile = file.File();
        {
            RecordReader reader(file, level.name, *json);
            TableLoaders::LoadLevel(reader, level);
        }
        levels.listLevel.push_back(std::move(level));
    }
}

} // namespace

GameDatabase& GameDatabase::Instance() {
    auto& instance = Cached();
    if (!instance) instance = Load(PATH);
    return *instance;
}

void GameDatabase::Unload() {
    Cached().reset();
}

std::unique_ptr<GameDatabase> GameDatabase::LoadRaw(std::string_view path) {
    auto db = std::make_unique<GameDatabase>();
    const TableFile files[] = {
        {"levelConfigManager", &db->levelConfigManager, nullptr},
        {"enemyConfigManager", &db->enemyConfigManager, &TableLoaders::LoadEnemies},
        {"editorEnemyManager", &db->editorEnemyManager, &TableLoaders::LoadEditorEnemies},
        {"characterConfigManager", &db->characterConfigManager, &TableLoaders::LoadCharacters},
        {"skillConfigManager", &db->skillConfigManager, &TableLoaders::LoadSkills},
        {"skinConfigManager", &db->skinConfigManager, &TableLoaders::LoadSkins},
        {"stoneManager", &db->stoneManager, &TableLoaders::LoadStones},
        {"equipConfigManager", &db->equipConfigManager, &TableLoaders::LoadEquipment},
        {"dataResource", nullptr, &TableLoaders::LoadDataResource},
        {"chestConfigManager", &db->chestConfigManager, &TableLoaders::LoadChests},
        {"dailyRequestManager", &db->dailyRequestManager, &TableLoaders::LoadDailyQuests},
        {"questManager", &db->questManager, &TableLoaders::LoadQuests},
        {"dailyLoginManager", &db->dailyLoginManager, &TableLoaders::LoadDailyLogins},
        {"dailyShopManager", &db->dailyShopManager, &TableLoaders::LoadDailyShops},
        {"shopGoldManager", &db->shopGoldManager, &TableLoaders::LoadShopGold},
        {"shopItemManager", &db->shopItemManager, &TableLoaders::LoadShopItems},
        {"shopChestManager", &db->shopChestManager, &TableLoaders::LoadShopChests},
        {"shopFuelManager", &db->shopFuelManager, &TableLoaders::LoadShopFuel},
        {"starRewardManager", &db->starRewardManager, &TableLoaders::LoadStarRewards},
    };
    for (const TableFile& entry : files) {
        DataFileReader file(std::string(path) + "/" + std::string(entry.name) + ".json", db->loadProblems_);
        if (entry.table) entry.table->sourceFile = file.File();
        if (entry.name == "dataResource") db->dataResource.sourceFile = file.File();
        const auto json = ReadRoot(file);
        if (!json) continue;
        RecordReader root(file, "", *json);
        if (entry.table) root.Read("folderPath", entry.table->folderPath);
        if (entry.load) entry.load(root, *db);
    }
    LoadLevels(*db, db->loadProblems_);
    return db;
}

std::unique_ptr<GameDatabase> GameDatabase::Load(std::string_view path) {
    auto db = LoadRaw(path);
    // The load problems lead the check's list and are logged already.
    const DataProblems problems = DataCheck(*db);
    for (std::size_t i = db->LoadProblems().size(); i < problems.size(); ++i) {
        engine::Log::error("GameDB: ", problems[i].Text());
    }
    for (const auto& problem : ContentCheck(*db)) engine::Log::error("GameDB: ", problem.Text());
    RepairDatabase(*db);
    return db;
}
