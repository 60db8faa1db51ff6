#pragma once

#include "foundation/data/CharacterConfigManager.h"
#include "foundation/data/ChestConfigManager.h"
#include "foundation/data/DailyLoginManager.h"
#include "foundation/data/DailyQuestManager.h"
#include "foundation/data/DailyShopManager.h"
#include "foundation/data/DataProblem.h"
#include "foundation/data/DataResource.h"
#include "foundation/data/EnemyConfigManager.h"
#include "foundation/data/EquipmentConfigManager.h"
#include "foundation/data/LevelConfigManager.h"
#include "foundation/data/QuestManager.h"
#include "foundation/data/ShopManagers.h"
#include "foundation/data/SkillConfigManager.h"
#include "foundation/data/SkinConfigManager.h"
#include "foundation/data/StarRewardManager.h"
#include "foundation/data/StoneManager.h"

#include <memory>
#include <string_view>

// The root of the static game data, one table per kind of record.
//
// Storage: "Data/GameDB" is a folder under assets/ holding one JSON file per table, named
// after the table's field below (Data/GameDB/skillConfigManager.json); the file holds the
// table's record list under the list's field name, and its "folderPath". The levels are one
// file each in the level table's folder (Data/Levels/Level_01.json ...), read in file-name
// order. Records use the field names and enum value names of the structs.
//
// Nothing in the game writes the records; the id maps, the shared result lists and the cached
// stat objects of heroes and equipment are made on first use and kept for the run.
class GameDatabase final {
public:
    static constexpr std::string_view PATH = "Data/GameDB";

    // The game's database: loaded from PATH on the first call (checked, with every problem
    // logged and repaired, see Load), then kept in the game's world: a new runtime loads it anew.
    static GameDatabase& Instance();
    // Drops the cached database; the next Instance() loads it again.
    static void Unload();

    // The data as written, every table read and every unreadable value reported (logged and
    // kept in LoadProblems) with its default in place. For tools and the data check.
    static std::unique_ptr<GameDatabase> LoadRaw(std::string_view path);
    // What the game plays with: LoadRaw, then the data check, whose problems are logged, then
    // the repairs that keep a faulty file from stopping the game (RepairDatabase).
    static std::unique_ptr<GameDatabase> Load(std::string_view path);

    const DataProblems& LoadProblems() const { return loadProblems_; }

    LevelConfigManager levelConfigManager;
    EnemyConfigManager enemyConfigManager;
    EditorEnemyManager editorEnemyManager;
    CharacterConfigManager characterConfigManager;
    SkillConfigManager skillConfigManager;
    SkinConfigManager skinConfigManager;
    StoneManager stoneManager;
    EquipmentConfigManager equipConfigManager;
    DataResource dataResource;
    ChestConfigManager chestConfigManager;
    DailyQuestManager dailyRequestManager;
    QuestManager questManager;
    DailyLoginManager dailyLoginManager;
    DailyShopManager dailyShopManager;
    ShopGoldManager shopGoldManager;
    ShopItemManager shopItemManager;
    ShopChestManager shopChestManager;
    ShopFuelManager shopFuelManager;
    StarRewardManager starRewardManager;

private:
    DataProblems loadProblems_;
};
