/*
 * Writes a small set of JSON data files to disk, loads them into a GameDatabase and checks both
 * the values that arrive and the problems recorded on the way. A test may first edit the fixture's
 * in-memory documents through Table(), Level() or files; Load() then writes them out and reads
 * them back, so a later edit has no effect on the database it returned. Bad input does not stop a
 * load: the tests still get a database and look for the faults in LoadProblems().
 */
#include "support/DataFixture.h"

#include "engine/core/Log.h"
#include "foundation/data/DataCheck.h"
#include "foundation/data/GameDatabase.h"

#include <algorithm>

namespace {

using nlohmann::json;

class DataLoadTest : public DataFixture {
protected:
    // Level files are not named here: they are reached through the folderPath stored in
    // levelConfigManager, which is Data/Levels in the fixture.
    std::unique_ptr<GameDatabase> Load() {
        WriteFiles();
        return GameDatabase::LoadRaw("Data/GameDB");
    }

    // File, record and field must match exactly, while the message need only contain the fragment.
    // The default empty fragment is found in every message, so leaving it out means that any
    // wording will do.
    static bool Has(const DataProblems& problems, const std::string& file, const std::string& record, const std::string& field,
                    const std::string& fragment = "") {
        return std::any_of(problems.begin(), problems.end(), [&](const DataProblem& p) {
            return p.file == file && p.record == record && p.field == field && p.message.find(fragment) != std::string::npos;
        });
    }
};

TEST_F(DataLoadTest, TheValidFixtureLoadsWithoutProblems) {
    const auto db = Load();
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(DataCheck(*db).empty()) << DataCheck(*db).front().Text();
    ASSERT_EQ(db->levelConfigManager.listLevel.size(), 1u);
    const LevelConfig& level = db->levelConfigManager.listLevel[0];
    EXPECT_EQ(level.name, "Level_01");
    EXPECT_EQ(level.sourceFile, "Data/Levels/Level_01.json");
    EXPECT_EQ(db->characterConfigManager.sourceFile, "Data/GameDB/characterConfigManager.json");
    EXPECT_EQ(db->levelConfigManager.folderPath, "Data/Levels");
    ASSERT_EQ(db->equipConfigManager.listEquipment[0].materials.size(), 1u);
    EXPECT_EQ(db->equipConfigManager.listEquipment[0].materials[0].quantity, 2);
    EXPECT_EQ(db->stoneManager.listStone.size(), 24u);
}

// One bad input: value replaces the given field in the first record of the list, and record is the
// label the problem must carry.
struct BadValue {
    const char* what;
    const char* table;
    const char* list;
    const char* field;
    json value;
    const char* record;
};

// A value of the wrong type is a problem naming the file, the record and the field, and the
// field keeps its default.
TEST_F(DataLoadTest, BadValuesAreReportedAndKeepTheirDefaults) {
    // The two kinds of oversized number matter because silent narrowing to 32 bits would give
    // plausible values: 4294967296 would become 0 and 18446744073709551615 would become -1.
    const BadValue rows[] = {
        {"text for a number", "characterConfigManager", "listCharacter", "HP", "lots", "listCharacter[0] ID 1"},
        {"fraction for a whole number", "characterConfigManager", "listCharacter", "Defense", 2.5, "listCharacter[0] ID 1"},
        {"unknown enum name", "equipConfigManager", "listEquipment", "Rarity", "LEGENDARY", "listEquipment[0] ID 1"},
        {"number the enum does not name", "equipConfigManager", "listEquipment", "Type", 17, "listEquipment[0] ID 1"},
        {"number beyond an enum's range", "equipConfigManager", "listEquipment", "Type", 18446744073709551615ull, "listEquipment[0] ID 1"},
        {"number beyond 32 bits", "characterConfigManager", "listCharacter", "Damage", 4294967296ll, "listCharacter[0] ID 1"},
        {"unsigned number beyond 32 bits", "characterConfigManager", "listCharacter", "HP", 18446744073709551615ull, "listCharacter[0] ID 1"},
        {"number for a flag", "skillConfigManager", "listSkill", "CanChangeDirection", 1, "listSkill[0] ID 1"},
        {"number for a text", "skinConfigManager", "listSkin", "Name", 5, "listSkin[0] ID 1"},
        {"misspelt field", "enemyConfigManager", "listEnemy", "Hp", 100, "listEnemy[0] ID 1"},
        {"list item of the wrong type", "skinConfigManager", "listSkin", "PriceEquip", json::array({1, "two"}), "listSkin[0] ID 1"},
        {"material text", "equipConfigManager", "listEquipment", "materials", json::array({"two|RARE|RED"}), "listEquipment[0] ID 1"},
    };
    for (const BadValue& row : rows) {
        SCOPED_TRACE(row.what);
        // Starting again from the valid documents keeps the bad value of one row from leaking into
        // the next.
        files = ValidFiles();
        Table(row.table)[row.list][0][row.field] = row.value;
        // The capture has to exist before Load() runs, since the errors are logged during loading.
        engine::LogCapture log;
        const auto db = Load();
        const std::string file = std::string("Data/GameDB/") + row.table + ".json";
        // A bad entry in materials is reported under its own index, so the expected field is
        // materials[0]. PriceEquip also holds a bad entry but is reported under the plain field
        // name.
        const std::string field = std::string(row.field) == "materials" ? "materials[0]" : row.field;
        EXPECT_TRUE(Has(db->LoadProblems(), file, row.record, field));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, file));
        // DataCheck must pass on the problems found while loading as well as its own.
        EXPECT_TRUE(Has(DataCheck(*db), file, row.record, field));
    }
    // Two faults in different tables go into one load here, to look at the values left behind.
    // Type was not edited, so the bad Rarity beside it must leave it at HELMET.
    files = ValidFiles();
    Table("characterConfigManager")["listCharacter"][0]["HP"] = "lots";
    Table("equipConfigManager")["listEquipment"][0]["Rarity"] = "LEGENDARY";
    const auto db = Load();
    EXPECT_EQ(db->characterConfigManager.listCharacter[0].HP, 0);
    EXPECT_EQ(db->equipConfigManager.listEquipment[0].Rarity, RARITY::COMMON);
    EXPECT_EQ(db->equipConfigManager.listEquipment[0].Type, EQUIPMENT_TYPE::HELMET);
}

TEST_F(DataLoadTest, BrokenFilesLeaveEmptyTables) {
    files.erase("Data/GameDB/skinConfigManager.json");
    // This is well-formed JSON, but a table file must hold an object at its top level, so an array
    // is refused.
    files["Data/GameDB/stoneManager.json"] = json::array();
    WriteFiles();
    // The malformed text has to be written after WriteFiles(), which would otherwise put the valid
    // enemy table back over it.
    WriteText("Data/GameDB/enemyConfigManager.json", "{ \"listEnemy\": [ {\"ID\": 1,, } ] }");
    WriteText("Data/Levels/Level_02.json", "[ not json");
    engine::LogCapture log;
    // Load() is not used here because it would call WriteFiles() again and undo the broken enemy
    // file.
    const auto db = GameDatabase::LoadRaw("Data/GameDB");
    const DataProblems& problems = db->LoadProblems();
    EXPECT_TRUE(Has(problems, "Data/GameDB/skinConfigManager.json", "", "", "missing"));
    EXPECT_TRUE(Has(problems, "Data/GameDB/stoneManager.json", "", "", "JSON object"));
    EXPECT_TRUE(Has(problems, "Data/GameDB/enemyConfigManager.json", "", "", "not readable"));
    EXPECT_TRUE(Has(problems, "Data/Levels/Level_02.json", "", "", "not readable"));
    EXPECT_TRUE(db->skinConfigManager.listSkin.empty());
    EXPECT_TRUE(db->enemyConfigManager.listEnemy.empty());
    // The unreadable Level_02 adds no record, not even a default one, and Level_01 still loads.
    EXPECT_EQ(db->levelConfigManager.listLevel.size(), 1u);
}

TEST_F(DataLoadTest, NestedRecordsAreNamedByTheirPath) {
    // This replaces the whole enemy entry, leaving a record with a level but no id.
    Level(1)["listWave"][0]["listEnemyData"][0] = {{"level", 3}};
    Level(1)["listWave"][0]["healthScale"] = "big";
    // The range needs two numbers, so an array of one is a fault of the field as a whole.
    Level(1)["levelDifficult"][2]["stoneReward"]["rangeStone"] = json::array({1});
    // The reward is a bare 7 where an object is expected. The entry itself is at fault, so the
    // problem carries the path down to rewards[0] and an empty field.
    Table("questManager")["listQuest"] = json::array({{{"ID", 4}, {"rewards", json::array({7})}}});
    const auto db = Load();
    const DataProblems& problems = db->LoadProblems();
    const std::string level = "Data/Levels/Level_01.json";
    EXPECT_TRUE(Has(problems, level, "level 1, listWave[0], listEnemyData[0]", "id", "missing"));
    EXPECT_TRUE(Has(problems, level, "level 1, listWave[0]", "healthScale"));
    // The label of a difficulty gives its name after the index, and nested records are joined with
    // commas from the outside in.
    EXPECT_TRUE(Has(problems, level, "level 1, levelDifficult[2] HELL, stoneReward", "rangeStone"));
    EXPECT_TRUE(Has(problems, "Data/GameDB/questManager.json", "listQuest[0] ID 4, rewards[0]", "", "record"));
}

TEST_F(DataLoadTest, LevelFolderMustExist) {
    // The folder is reported against the table that names it, and the level list stays empty.
    Table("levelConfigManager")["folderPath"] = "Data/Nowhere";
    const auto db = Load();
    EXPECT_TRUE(Has(db->LoadProblems(), "Data/GameDB/levelConfigManager.json", "", "folderPath", "not a folder"));
    EXPECT_TRUE(db->levelConfigManager.listLevel.empty());
}

TEST_F(DataLoadTest, ValuesOfEveryShapeAreRead) {
    // A vector may be an array or an object with x, y and z. With only two numbers in the array, z
    // becomes 0.
    Level(1)["listWave"][0]["pos"] = json::array({20, 0.5});
    Level(1)["listWave"][0]["listEnemyData"][0]["pos"] = {{"x", 3}, {"y", -1.22}, {"z", 0}};
    // Colours are read from hex text in the order red, green, blue, alpha: in #FF800080 the pairs
    // are 255, 128, 0 and 128, hence 128 / 255 for green and alpha. An array of three numbers
    // leaves alpha at 1.
    Table("dataResource") = {{"colorButton", {{"YELLOW", "#FF800080"}, {"GRAY_1", json::array({0.5, 0.5, 0.5})}}},
                             {"lsCurrency", json::array({"gold", "gem"})}};
    // An enum field takes a number as well as a name, provided the enum has a name for that
    // number.
    Table("skinConfigManager")["listSkin"][0]["conditionBuy"] = 2;
    const auto db = Load();
    EXPECT_TRUE(db->LoadProblems().empty()) << db->LoadProblems().front().Text();
    const WaveData& wave = db->levelConfigManager.listLevel[0].listWave[0];
    EXPECT_EQ(wave.pos, engine::Vec3(20.f, 0.5f, 0.f));
    EXPECT_EQ(wave.listEnemyData[0].pos, engine::Vec3(3.f, -1.22f, 0.f));
    const engine::Color yellow = db->dataResource.colorButton.at(TYPE_PRIZE_BUTTON::YELLOW);
    EXPECT_FLOAT_EQ(yellow.r, 1.f);
    EXPECT_FLOAT_EQ(yellow.g, 128.f / 255.f);
    EXPECT_FLOAT_EQ(yellow.a, 128.f / 255.f);
    EXPECT_FLOAT_EQ(db->dataResource.colorButton.at(TYPE_PRIZE_BUTTON::GRAY_1).a, 1.f);
    EXPECT_EQ(db->skinConfigManager.listSkin[0].conditionBuy, CONDITION_BUY_SKIN::UNLOCKED_AT_START);
}

} // namespace
