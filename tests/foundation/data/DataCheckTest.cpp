/*
 * Breaks a valid set of game data in one place at a time and checks that the fault is reported
 * with its exact file, record and field. The fixture keeps the tables in memory; a row edits them,
 * Check writes them to disk, loads them raw and runs DataCheck on the result. The loop puts the
 * valid tables back before each row, so every fault is judged alone. A second test runs
 * ContentCheck, which looks for what the game needs but the data does not contain, on the same
 * valid set.
 */
#include "support/DataFixture.h"

#include "foundation/data/DataCheck.h"
#include "foundation/data/GameDatabase.h"

#include <algorithm>
#include <functional>

namespace {

using nlohmann::json;

// Ends with a slash because table names are appended to it. The result is compared with the
// reported path as a whole, so it must match it letter for letter.
const std::string kDb = "Data/GameDB/";
const std::string kLevel1 = "Data/Levels/Level_01.json";

// Adds only the round trip through the disk; the tables and their editing come from DataFixture.
class DataCheckTest : public DataFixture {
protected:
    DataProblems Check() {
        // Edits made through Table and Level are only in memory until this call, so without it the
        // load would not see them.
        WriteFiles();
        // The raw load leaves the judging to DataCheck, called here directly. The database is a
        // temporary that ends with this statement, so the problems returned have to stand without
        // it.
        return DataCheck(*GameDatabase::LoadRaw("Data/GameDB"));
    }
};

// One way to break the data and the place where the report must put it. All three expected texts
// are compared whole, not as fragments.
struct Row {
    const char* what;
    // Receives the fixture and changes its tables in memory; writing and checking are left to the
    // loop.
    std::function<void(DataCheckTest&)> breakIt;
    std::string file;
    // For an entry of a list this is its position followed by its key, such as listSkin[1] ID 2,
    // and for a level its number. It is empty where a table has no such entries, as in
    // dataResource.json.
    std::string record;
    // The path inside the record, with list positions from 0 and, for a difficulty, its name too:
    // levelDifficult[1] HARD.speedAttackBonus.
    std::string field;
};

// Each broken fixture is reported once the data is read, naming the file, record and field.
TEST_F(DataCheckTest, EachFaultIsReportedWhereItIs) {
    using T = DataCheckTest;
    // For a duplicate key the later entry is blamed: a second equipment with ID 1 is reported as
    // listEquipment[1]. Copying level 1 over level 2 leaves both files with the number 1, so the
    // report names Level_02.json but the record level 1. Where two values disagree, one of them is
    // named: a star reward with the two steps 10 and 20 but the one amount 5 is reported at
    // Amount. Growth counts too: an enemy whose HPUp of -1.5 wears its health down to 0 is
    // reported at HPUp, not at HP.
    const Row rows[] = {
        {"enemy of a wave", [](T& t) { t.Level(1)["listWave"][0]["listEnemyData"][0]["id"] = 9; },
         kLevel1, "level 1", "listWave[0].listEnemyData[0].id"},
        {"stone of a material", [](T& t) { t.Table("equipConfigManager")["listEquipment"][0]["materials"] = {"2|COMMON|NONE"}; },
         kDb + "equipConfigManager.json", "listEquipment[0] ID 1", "materials[0]"},
        {"material quantity", [](T& t) { t.Table("equipConfigManager")["listEquipment"][0]["materials"] = {"0|COMMON|RED"}; },
         kDb + "equipConfigManager.json", "listEquipment[0] ID 1", "materials[0]"},
        {"default skin of a hero", [](T& t) { t.Table("characterConfigManager")["listCharacter"][0]["IdSkinDefault"] = 5; },
         kDb + "characterConfigManager.json", "listCharacter[0] ID 1", "IdSkinDefault"},
        {"default skin of another hero",
         [](T& t) { t.Table("characterConfigManager")["listCharacter"].push_back({{"ID", 2}, {"IdSkinDefault", 1}}); },
         kDb + "characterConfigManager.json", "listCharacter[1] ID 2", "IdSkinDefault"},
        {"hero of a skin", [](T& t) { t.Table("skinConfigManager")["listSkin"].push_back({{"ID", 2}, {"IdChacter", 4}}); },
         kDb + "skinConfigManager.json", "listSkin[1] ID 2", "IdChacter"},
        {"equipment of a skin", [](T& t) { t.Table("skinConfigManager")["listSkin"][0]["PriceEquip"] = {1, 8}; },
         kDb + "skinConfigManager.json", "listSkin[0] ID 1", "PriceEquip"},
        {"hero of a skill", [](T& t) { t.Table("skillConfigManager")["listSkill"][1]["CharacterID"] = 3; },
         kDb + "skillConfigManager.json", "listSkill[1] ID 2", "CharacterID"},
        {"sprite of a hero", [](T& t) { t.Table("characterConfigManager")["listCharacter"][0]["avatar"] = "Sprites/Hero/Nobody"; },
         kDb + "characterConfigManager.json", "listCharacter[0] ID 1", "avatar"},
        {"sprite in a nested list", [](T& t) { t.Table("dataResource")["lsRewardIcon"] = {"Sprites/Reward/Nothing"}; },
         kDb + "dataResource.json", "", "lsRewardIcon[0]"},
        {"animation of a skill", [](T& t) { t.Table("skillConfigManager")["listSkill"][0].erase("animName"); },
         kDb + "skillConfigManager.json", "listSkill[0] ID 1", "animName"},
        {"difficulties out of order", [](T& t) { std::swap(t.Level(1)["levelDifficult"][1], t.Level(1)["levelDifficult"][2]); },
         kLevel1, "level 1", "levelDifficult"},
        {"a difficulty missing", [](T& t) { t.Level(1)["levelDifficult"].erase(3); }, kLevel1, "level 1", "levelDifficult"},
        {"level move factor", [](T& t) { t.Level(1)["levelSpeedMove"] = 0; }, kLevel1, "level 1", "levelSpeedMove"},
        {"level attack factor", [](T& t) { t.Level(1)["levelSpeedAttack"] = -1; }, kLevel1, "level 1", "levelSpeedAttack"},
        {"difficulty attack factor", [](T& t) { t.Level(1)["levelDifficult"][1]["speedAttackBonus"] = 0; },
         kLevel1, "level 1", "levelDifficult[1] HARD.speedAttackBonus"},
        {"difficulty move factor", [](T& t) { t.Level(1)["levelDifficult"][3]["speedMoveBonus"] = 0; },
         kLevel1, "level 1", "levelDifficult[3] EPIC.speedMoveBonus"},
        {"wave without enemy", [](T& t) { t.Level(1)["listWave"][0]["listEnemyData"] = json::array(); },
         kLevel1, "level 1", "listWave[0].listEnemyData"},
        {"level without wave", [](T& t) { t.Level(1)["listWave"] = json::array(); }, kLevel1, "level 1", "listWave"},
        {"wave numbering", [](T& t) { t.Level(1)["listWave"][0]["id"] = 1; }, kLevel1, "level 1", "listWave[0].id"},
        {"drop range", [](T& t) { t.Level(1)["levelDifficult"][0]["stoneDropConfig"]["rangeStone"] = {5, 2}; },
         kLevel1, "level 1", "levelDifficult[0] NORMAL.stoneDropConfig.rangeStone"},
        {"drop kinds", [](T& t) { t.Level(1)["levelDifficult"][0]["stoneReward"]["rangeTypeStone"] = {1, 7}; },
         kLevel1, "level 1", "levelDifficult[0] NORMAL.stoneReward.rangeTypeStone"},
        {"two equipment ids", [](T& t) { t.Table("equipConfigManager")["listEquipment"].push_back({{"ID", 1}}); },
         kDb + "equipConfigManager.json", "listEquipment[1] ID 1", "ID"},
        {"two stone ids", [](T& t) { t.Table("stoneManager")["listStone"][5]["ID"] = 1; },
         kDb + "stoneManager.json", "listStone[5] ID 1", "ID"},
        {"two enemy ids", [](T& t) { t.Table("enemyConfigManager")["listEnemy"].push_back({{"ID", 1}, {"AttackTime", 1}}); },
         kDb + "enemyConfigManager.json", "listEnemy[1] ID 1", "ID"},
        {"two skill ids", [](T& t) { t.Table("skillConfigManager")["listSkill"][1]["ID"] = 1; },
         kDb + "skillConfigManager.json", "listSkill[1] ID 1", "ID"},
        {"two level numbers", [](T& t) { t.Level(2) = t.Level(1); }, "Data/Levels/Level_02.json", "level 1", "level"},
        {"two login days", [](T& t) { t.Table("dailyLoginManager")["listDailyLogin"] = {{{"Day", 1}, {"Amount", 1}}, {{"Day", 1}, {"Amount", 1}}}; },
         kDb + "dailyLoginManager.json", "listDailyLogin[1] Day 1", "Day"},
        {"login day numbering", [](T& t) { t.Table("dailyLoginManager")["listDailyLogin"] = {{{"Day", 0}, {"Amount", 1}}}; },
         kDb + "dailyLoginManager.json", "listDailyLogin[0] Day 0", "Day"},
        {"enemy attack time", [](T& t) { t.Table("enemyConfigManager")["listEnemy"][0]["AttackTime"] = 0; },
         kDb + "enemyConfigManager.json", "listEnemy[0] ID 1", "AttackTime"},
        {"enemy without health", [](T& t) { t.Table("enemyConfigManager")["listEnemy"][0]["HP"] = 0; },
         kDb + "enemyConfigManager.json", "listEnemy[0] ID 1", "HP"},
        {"enemy whose health falls to 0", [](T& t) { t.Table("enemyConfigManager")["listEnemy"][0]["HPUp"] = -1.5; },
         kDb + "enemyConfigManager.json", "listEnemy[0] ID 1", "HPUp"},
        {"enemy that cannot move", [](T& t) { t.Table("enemyConfigManager")["listEnemy"][0]["SpeedMove"] = -2; },
         kDb + "enemyConfigManager.json", "listEnemy[0] ID 1", "SpeedMove"},
        {"hero without health", [](T& t) { t.Table("characterConfigManager")["listCharacter"][0]["HP"] = 0; },
         kDb + "characterConfigManager.json", "listCharacter[0] ID 1", "HP"},
        {"hero of negative health", [](T& t) { t.Table("characterConfigManager")["listCharacter"][0]["HP"] = -500; },
         kDb + "characterConfigManager.json", "listCharacter[0] ID 1", "HP"},
        {"hero whose health overflows", [](T& t) { t.Table("characterConfigManager")["listCharacter"][0]["HPUp"] = 3e7; },
         kDb + "characterConfigManager.json", "listCharacter[0] ID 1", "HPUp"},
        {"hero that cannot move", [](T& t) { t.Table("characterConfigManager")["listCharacter"][0]["MoveSpeed"] = 0; },
         kDb + "characterConfigManager.json", "listCharacter[0] ID 1", "MoveSpeed"},
        {"hero critical chance above 1", [](T& t) { t.Table("characterConfigManager")["listCharacter"][0]["Critical"] = 1.4; },
         kDb + "characterConfigManager.json", "listCharacter[0] ID 1", "Critical"},
        {"hero critical chance below 0", [](T& t) { t.Table("characterConfigManager")["listCharacter"][0]["Critical"] = -0.1; },
         kDb + "characterConfigManager.json", "listCharacter[0] ID 1", "Critical"},
        {"marker of an enemy", [](T& t) { t.Table("editorEnemyManager")["listEnemy"] = {{{"id", 3}}}; },
         kDb + "editorEnemyManager.json", "listEnemy[0] id 3", "id"},
        {"chest kinds", [](T& t) { t.Table("chestConfigManager")["listChest"] = {{{"ID", 1}, {"Stone", 9}, {"MinType", 1}, {"MaxType", 8}}}; },
         kDb + "chestConfigManager.json", "listChest[0] ID 1", "MaxType"},
        {"chest of a shop offer",
         [](T& t) { t.Table("shopChestManager")["listShopChest"] = {{{"ID", 3}, {"Amount", {1}}, {"Price", {10}}}}; },
         kDb + "shopChestManager.json", "listShopChest[0] ID 3", "ID"},
        {"paired shop options",
         [](T& t) { t.Table("shopItemManager")["listShopItem"] = {{{"ID", 1}, {"Amount", {1, 5}}, {"Price", {10}}}}; },
         kDb + "shopItemManager.json", "listShopItem[0] ID 1", "Price"},
        {"achievement tiers", [](T& t) { t.Table("questManager")["listQuest"] = {{{"ID", 2}, {"rewards", {{{"typeReward", "GEM"}, {"numberReward", 5}}}}}}; },
         kDb + "questManager.json", "listQuest[0] ID 2", "Amount"},
        {"daily quest levels",
         [](T& t) { t.Table("dailyRequestManager")["listDailyQuest"] = {{{"ID", 1}, {"QuestType", "USING_ITEM"}, {"AmountRequest", 1}, {"LevelRequest", 9}, {"LevelDisable", 3}}}; },
         kDb + "dailyRequestManager.json", "listDailyQuest[0] ID 1", "LevelDisable"},
        {"two daily-shop slots",
         [](T& t) { t.Table("dailyShopManager")["listDailyShop"] = {{{"ID", 1}, {"Amount", 1}, {"PriceGem", 5}}, {{"ID", 2}, {"Amount", 1}, {"PriceGem", 5}}}; },
         kDb + "dailyShopManager.json", "listDailyShop[1] ID 2", "Rarity"},
        {"star reward steps",
         [](T& t) { t.Table("starRewardManager")["lsStarReward"] = {{{"Zone", 1}, {"Difficult", "HELL"}, {"Star", {10, 20}}, {"Amount", {5}}}}; },
         kDb + "starRewardManager.json", "lsStarReward[0] Zone 1 HELL", "Amount"},
        {"equipment zone", [](T& t) { t.Table("equipConfigManager")["listEquipment"][0]["ZoneUnlock"] = 4; },
         kDb + "equipConfigManager.json", "listEquipment[0] ID 1", "ZoneUnlock"},
    };
    {
        // The untouched data has to pass first. Otherwise a problem already in it could be taken
        // for the one that a row means to cause.
        const DataProblems problems = Check();
        // The message is built only when the assertion fails, so front() is not called on an empty
        // list.
        ASSERT_TRUE(problems.empty()) << problems.front().Text();
    }
    // All rows run even if one fails, since the check in the loop is not fatal and the trace names
    // the row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Starts again from whole tables, so the faults do not pile up; the hero's missing skin 5,
        // for one, would otherwise be reported in the later rows as well.
        files = ValidFiles();
        row.breakIt(*this);
        const DataProblems problems = Check();
        // Looks for one problem that matches in all three parts. Others may stand beside it,
        // because one edit can upset several rules at once.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const DataProblem& p) {
            return p.file == row.file && p.record == row.record && p.field == row.field;
        });
        // Lists everything that was reported, so a failure shows whether the fault was missed or
        // only placed elsewhere.
        std::string all;
        for (const auto& p : problems) all += "\n  " + p.Text();
        EXPECT_TRUE(found) << "expected " << row.file << ": " << row.record << ": " << row.field << "; got" << all;
    }
}

// The fixture is valid but small: DataCheck has nothing against it, while ContentCheck finds
// levels, chests and rewards lacking.
TEST_F(DataCheckTest, ContentCheckNamesWhatTheGameLacks) {
    WriteFiles();
    // Loaded here and not through Check, which would run the other check. The database is kept in
    // a variable, since ContentCheck works on it in the next statement.
    const auto db = GameDatabase::LoadRaw("Data/GameDB");
    const DataProblems problems = ContentCheck(*db);
    // Each pair holds a file and a part of the message. Only the part is compared, so the wording
    // around it can change without breaking the test, but a changed name or number cannot.
    const std::pair<std::string, std::string> expected[] = {
        {kDb + "levelConfigManager.json", "no level 2"},
        {kDb + "questManager.json", "no achievement counts KILL_ENEMY"},
        {kDb + "chestConfigManager.json", "no chest DAILY_CHEST"},
        {kDb + "starRewardManager.json", "no star reward for zone 4 EPIC"},
        {kDb + "equipConfigManager.json", "no EPIC AMULET"},
        {kDb + "dailyRequestManager.json", "hero level 1 can draw quests of 0 groups"},
        {kDb + "dataResource.json", "needs 11"},
    };
    for (const auto& [file, fragment] : expected) {
        // Both have to match in the same problem; the right words reported for another file do not
        // count. Further gaps in the data are allowed.
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const DataProblem& p) {
            return p.file == file && p.message.find(fragment) != std::string::npos;
        })) << fragment;
    }
    // The counterpart to the list above: the fixture's stones are complete, so no problem of the
    // stone table may mention one. This keeps the check from reporting what is there.
    EXPECT_FALSE(std::any_of(problems.begin(), problems.end(), [](const DataProblem& p) {
        return p.message.find("stone") != std::string::npos && p.file == kDb + "stoneManager.json";
    }));
}

} // namespace
