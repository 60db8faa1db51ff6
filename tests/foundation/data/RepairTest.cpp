/*
 * Checks how loading the game database mends faulty records instead of keeping or refusing them.
 * Each test edits the fixture's JSON in memory, then Load writes it to disk and reads it back as
 * typed tables. Edits must therefore come before Load, since a later one would not reach the
 * returned database.
 */
#include "support/DataFixture.h"

#include "engine/core/Log.h"
#include "foundation/data/GameDatabase.h"

namespace {

using nlohmann::json;

class RepairTest : public DataFixture {
protected:
    // Writes the files first, because the database reads them from disk and would otherwise miss
    // the test's edits.
    std::unique_ptr<GameDatabase> Load() {
        WriteFiles();
        return GameDatabase::Load("Data/GameDB");
    }
};

// A wave entry of an unknown enemy would fail every lookup of it (the level's coin total, the
// spawn); a wave left without enemies would never end.
TEST_F(RepairTest, UnknownEnemiesAndTheirEmptyWavesGo) {
    // The first wave has only the unknown enemy 7 and goes entirely. The second loses enemy 8 but
    // keeps two entries of enemy 1, so it survives, and its id changes from 1 to 0 to match its
    // new place.
    Level(1)["listWave"] = {
        {{"id", 0}, {"listEnemyData", {{{"id", 7}}}}},
        {{"id", 1}, {"listEnemyData", {{{"id", 1}}, {{"id", 8}}, {{"id", 1}, {"scale", 0}}}}},
    };
    // Must exist before Load, because the errors it looks for are logged during loading.
    engine::LogCapture log;
    const auto db = Load();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no enemy with ID 7"));
    const LevelConfig& level = db->levelConfigManager.GetLevelConfig(1);
    ASSERT_EQ(level.listWave.size(), 1u);
    EXPECT_EQ(level.listWave[0].id, 0);
    EXPECT_EQ(level.TotalEnemy(), 2);
    EXPECT_EQ(level.listWave[0].listEnemyData[1].scale, 1.f);
    EXPECT_NO_THROW(level.TotalCoin(db->enemyConfigManager));
}

TEST_F(RepairTest, EveryLevelGetsItsFourDifficultiesInOrder) {
    // The list is out of order, has NORMAL twice and lacks HARD and HELL. The load sorts it, keeps
    // the first NORMAL and adds the two missing records.
    Level(1)["levelDifficult"] = {Difficulty("EPIC"), Difficulty("NORMAL"), Difficulty("NORMAL")};
    Level(1)["levelDifficult"][0]["levelBonus"] = 10;
    Level(1)["levelDifficult"][1]["speedAttackBonus"] = 0;
    Level(1)["levelDifficult"][2]["levelBonus"] = 99;
    Level(1)["levelSpeedMove"] = 0;
    const auto db = Load();
    const LevelConfig& level = db->levelConfigManager.GetLevelConfig(1);
    ASSERT_EQ(level.levelDifficult.size(), 4u);
    const LEVEL_DIFFICULT order[] = {LEVEL_DIFFICULT::NORMAL, LEVEL_DIFFICULT::HARD, LEVEL_DIFFICULT::HELL, LEVEL_DIFFICULT::EPIC};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(level.levelDifficult[i].difficult, order[i]);
    EXPECT_EQ(level.GetBonusLevel(LEVEL_DIFFICULT::EPIC), 10);
    EXPECT_EQ(level.GetBonusLevel(LEVEL_DIFFICULT::NORMAL), 0); // the first NORMAL record
    EXPECT_EQ(level.levelDifficult[0].speedAttackBonus, 1.f);
    // HARD was not in the input, so this value comes from the record the load filled in.
    EXPECT_EQ(level.levelDifficult[1].timeToPass, 180);
    EXPECT_EQ(level.levelSpeedMove, 1.f);
}

TEST_F(RepairTest, ReferencesAndPairedListsAreMended) {
    // Only the first text survives: the second names no valid colour and the third has a quantity
    // of zero.
    Table("equipConfigManager")["listEquipment"][0]["materials"] = {"2|COMMON|RED", "3|EPIC|NONE", "0|RARE|BLUE"};
    Table("skinConfigManager")["listSkin"].push_back({{"ID", 6}, {"IdChacter", 1}});
    Table("characterConfigManager")["listCharacter"][0]["IdSkinDefault"] = 40;
    // Paired lists are read by the same index, so the longer is cut to the shorter: three amounts
    // against two prices leave {1, 5}. The star rewards below shrink the same way to one entry.
    Table("shopItemManager")["listShopItem"] = {{{"ID", 1}, {"Amount", {1, 5, 10}}, {"Price", {10, 40}}}};
    Table("starRewardManager")["lsStarReward"] = {{{"Zone", 1}, {"Difficult", "HARD"}, {"Star", {10}}, {"Amount", {5, 6}}}};
    Table("chestConfigManager")["listChest"] = {{{"ID", 1}, {"Stone", 5}, {"MinType", 9}, {"MaxType", 9}}};
    Table("enemyConfigManager")["listEnemy"][0]["AttackTime"] = 0;
    // The reversed range {8, 2} comes back as (2, 8). The range {4, 9} becomes (2, 6), so its low
    // end changes as well as its high end.
    Level(1)["levelDifficult"][0]["stoneDropConfig"] = {{"rangeStone", {8, 2}}, {"rangeTypeStone", {4, 9}}};
    const auto db = Load();
    const auto& materials = db->equipConfigManager.listEquipment[0].materials;
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0].quantity, 2);
    EXPECT_EQ(db->characterConfigManager.listCharacter[0].IdSkinDefault, 1);
    const ShopItem& pack = db->shopItemManager.listShopItem[0];
    EXPECT_EQ(pack.Amount, (std::vector<int>{1, 5}));
    EXPECT_EQ(pack.Price, (std::vector<int>{10, 40}));
    EXPECT_EQ(db->starRewardManager.lsStarReward[0].Amount, (std::vector<int>{5}));
    EXPECT_EQ(db->chestConfigManager.listChest[0].MaxType, 6);
    EXPECT_EQ(db->chestConfigManager.listChest[0].MinType, 6);
    EXPECT_EQ(db->enemyConfigManager.listEnemy[0].AttackTime, 1.f);
    const StoneDropConfig& drop = db->levelConfigManager.GetLevelConfig(1).levelDifficult[0].stoneDropConfig;
    EXPECT_EQ(drop.rangeStone, engine::Vec2(2.f, 8.f));
    EXPECT_EQ(drop.rangeTypeStone, engine::Vec2(2.f, 6.f));
}

TEST_F(RepairTest, AnEmptyAssetsFolderGivesAnEmptyDatabase) {
    files.clear();
    engine::LogCapture log;
    const auto db = Load();
    EXPECT_TRUE(db->levelConfigManager.listLevel.empty());
    // Even with no levels loaded, the lookup returns a config with all four difficulties, so
    // callers can still index them.
    EXPECT_EQ(db->levelConfigManager.GetLevelConfig(1).levelDifficult.size(), 4u);
    EXPECT_GT(log.count(engine::LogLevel::Error), 19);
}

} // namespace
