/*
 * Covers the lookups and small calculations offered by the tables and records, with the records
 * built in code and no files loaded. Its main concern is what happens at the edges: an unknown key
 * may give a null pointer, an exception or a fallback record depending on the method, and
 * duplicates may resolve to the first or the last match. Some tables build an id map on their
 * first lookup, so the tests fill the lists before asking for anything, except where the stale map
 * is the point.
 */
#include "engine/core/Log.h"
#include "foundation/data/GameDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Every lookup by id answers nothing for an id its table does not hold.
TEST(LookupTest, UnknownIdsFindNothing) {
    // Each list filled here holds one record with key 1. The enemy table is left empty, so its
    // lookup runs against no records at all.
    GameDatabase db;
    db.characterConfigManager.listCharacter.push_back(Character{.ID = 1});
    db.skillConfigManager.listSkill.push_back(Skill{.ID = 1});
    db.skinConfigManager.listSkin.push_back(Skin{.ID = 1});
    db.equipConfigManager.listEquipment.push_back(Equipment{.ID = 1});
    db.stoneManager.listStone.push_back(Stone{.ID = 1});
    db.questManager.listQuest.push_back(Quest{.ID = 1});
    db.dailyRequestManager.listDailyQuest.push_back(DailyQuest{.ID = 1});
    db.dailyShopManager.listDailyShop.push_back(DailyShop{.ID = 1});
    db.chestConfigManager.listChest.push_back(Chest{.ID = 1});
    db.shopGoldManager.listShopCoin.push_back(ShopCoin{.ID = 1});
    db.shopChestManager.listShopChest.push_back(ShopChest{.ID = 1});
    db.shopItemManager.listShopItem.push_back(ShopItem{.ID = 1});
    db.shopFuelManager.listShopFuel.push_back(ShopFuel{.ID = 1});
    db.editorEnemyManager.listEnemy.push_back(EditorEnemyConfig{.id = 1});
    db.starRewardManager.lsStarReward.push_back(StarReward{.Zone = 1, .Difficult = LEVEL_DIFFICULT::HARD});

    // The lookups return pointers to different types; converting them to const void* lets one
    // table hold them all. The lambdas refer to db, so they must not outlive it.
    const std::pair<const char*, std::function<const void*(int)>> lookups[] = {
        {"character", [&](int id) { return db.characterConfigManager.GetCharacterConfig(id); }},
        {"skill", [&](int id) { return db.skillConfigManager.GetSkillConfig(id); }},
        {"skin", [&](int id) { return db.skinConfigManager.GetSkinConfig(id); }},
        {"equipment", [&](int id) { return db.equipConfigManager.GetEquipmentByID(id); }},
        {"stone", [&](int id) { return db.stoneManager.GetStoneByID(id); }},
        {"quest", [&](int id) { return db.questManager.GetQuestById(id); }},
        {"daily quest", [&](int id) { return db.dailyRequestManager.GetDailyQuestById(id); }},
        {"daily shop", [&](int id) { return db.dailyShopManager.GetDailyShopById(id); }},
        {"chest", [&](int id) { return db.chestConfigManager.GetChestByID(id); }},
        {"gold pack", [&](int id) { return db.shopGoldManager.GetGoldById(id); }},
        {"chest offer", [&](int id) { return db.shopChestManager.GetChestById(id); }},
        {"potion pack", [&](int id) { return db.shopItemManager.GetItemById(id); }},
        {"energy pack", [&](int id) { return db.shopFuelManager.GetFuelById(id); }},
        {"enemy", [&](int id) { return db.enemyConfigManager.FindEnemyConfig(id); }},
        {"marker", [&](int id) { return db.editorEnemyManager.GetEnemyConfig(id); }},
        {"star reward", [&](int zone) { return db.starRewardManager.GetStarRewardByZoneAndDiff(zone, LEVEL_DIFFICULT::HARD); }},
    };
    for (const auto& [what, lookup] : lookups) {
        EXPECT_EQ(lookup(7), nullptr) << what;
        // Id 0 would find the only record if a lookup mistook the id for a list index.
        EXPECT_EQ(lookup(0), nullptr) << what;
    }
    // A star reward is found only when both zone and difficulty match. The hit also shows that the
    // null results above do not come from a lookup that never finds anything.
    EXPECT_NE(db.starRewardManager.GetStarRewardByZoneAndDiff(1, LEVEL_DIFFICULT::HARD), nullptr);
    EXPECT_EQ(db.starRewardManager.GetStarRewardByZoneAndDiff(1, LEVEL_DIFFICULT::NORMAL), nullptr);
}

TEST(LookupTest, UnknownEnemyAndLoginDayAreErrors) {
    EnemyConfigManager enemies;
    enemies.listEnemy.push_back(Enemy{.ID = 3, .Name = "Bat"});
    EXPECT_EQ(enemies.GetEnemyConfig(3).Name, "Bat");
    // GetEnemyConfig returns a record rather than a pointer, so it has no null to answer with and
    // throws. FindEnemyConfig is the variant for callers that can cope with a missing enemy.
    EXPECT_THROW(enemies.GetEnemyConfig(4), RecordNotFoundError);

    DailyLoginManager logins;
    logins.listDailyLogin.push_back(DailyLogin{.Day = 1, .Amount = 500});
    EXPECT_EQ(logins.GetDailyQuestById(1).Amount, 500);
    // EXPECT_THROW would only check the type; catching the error by hand gives access to the key
    // it carries.
    try {
        logins.GetDailyQuestById(0);
        FAIL() << "an unknown day must be an error";
    } catch (const RecordNotFoundError& error) {
        EXPECT_EQ(error.Key(), 0);
    }
}

// The id maps are built on the first lookup: a record added later is not found by id.
TEST(LookupTest, RecordsAddedAfterTheFirstLookupAreNotFound) {
    EquipmentConfigManager equipment;
    StoneManager stones;
    EnemyConfigManager enemies;
    // These calls are needed for their side effect: each builds its map from a list that is still
    // empty.
    EXPECT_EQ(equipment.GetEquipmentByID(1), nullptr);
    EXPECT_EQ(stones.GetStoneByID(1), nullptr);
    EXPECT_EQ(enemies.FindEnemyConfig(1), nullptr);
    equipment.listEquipment.push_back(Equipment{.ID = 1});
    stones.listStone.push_back(Stone{.ID = 1});
    enemies.listEnemy.push_back(Enemy{.ID = 1});
    EXPECT_EQ(equipment.GetEquipmentByID(1), nullptr);
    EXPECT_EQ(stones.GetStoneByID(1), nullptr);
    // GetEnemyConfig misses the new record too, although the first lookup went through
    // FindEnemyConfig, so both depend on the same map.
    EXPECT_THROW(enemies.GetEnemyConfig(1), RecordNotFoundError);
}

TEST(LookupTest, LinearScansTakeTheFirstMatchAndTheDailyShopTheLast) {
    SkillConfigManager skills;
    skills.listSkill = {Skill{.ID = 5, .Name = "first"}, Skill{.ID = 5, .Name = "second"}};
    EXPECT_EQ(skills.GetSkillConfig(5)->Name, "first");

    StoneManager stones;
    // The two stones differ only in ID, which shows which of them each lookup picks.
    stones.listStone = {Stone{.ID = 1, .Rarity = RARITY::RARE, .Type = STONE_TYPE::RED},
                        Stone{.ID = 2, .Rarity = RARITY::RARE, .Type = STONE_TYPE::RED}};
    EXPECT_EQ(stones.GetStoneByTypeAndRarity(STONE_TYPE::RED, RARITY::RARE)->ID, 1);
    EXPECT_EQ(stones.GetStone(STONE_TYPE::RED, RARITY::RARE)->ID, 1);
    EXPECT_EQ(stones.GetStone(STONE_TYPE::RED, RARITY::EPIC), nullptr);

    DailyShopManager shop;
    // Records 1 and 2 tie on type and rarity and the later one wins. Record 3 shares only the
    // rarity, so a lookup that ignored the type would return it instead.
    shop.listDailyShop = {DailyShop{.ID = 1, .typeShop = TYPE_DAILY_SHOP::STONE, .Rarity = RARITY::RARE},
                          DailyShop{.ID = 2, .typeShop = TYPE_DAILY_SHOP::STONE, .Rarity = RARITY::RARE},
                          DailyShop{.ID = 3, .typeShop = TYPE_DAILY_SHOP::EQUIPMENT, .Rarity = RARITY::RARE}};
    EXPECT_EQ(shop.GetDailyShopByTypeAndRarity(TYPE_DAILY_SHOP::STONE, RARITY::RARE)->ID, 2);
    EXPECT_EQ(shop.GetDailyShopByTypeAndRarity(TYPE_DAILY_SHOP::EQUIPMENT, RARITY::EPIC), nullptr);
    // Asking by type alone gives every match, so both stone offers are returned.
    EXPECT_EQ(shop.GetDailyShopByType(TYPE_DAILY_SHOP::STONE).size(), 2u);
}

TEST(LookupTest, HeroListsKeepTableOrder) {
    SkillConfigManager skills;
    // A skill of another hero stands between the two wanted ones, so the filter has to skip it and
    // still keep 1 before 3.
    skills.listSkill = {Skill{.ID = 1, .CharacterID = 2}, Skill{.ID = 2, .CharacterID = 1}, Skill{.ID = 3, .CharacterID = 2}};
    const auto list = skills.GetListSkillByCharacterID(2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ID, 1);
    EXPECT_EQ(list[1]->ID, 3);
    SkinConfigManager skins;
    skins.listSkin = {Skin{.ID = 4, .IdChacter = 1}, Skin{.ID = 5, .IdChacter = 2}};
    EXPECT_EQ(skins.GetListSkinByCharacterID(2).front()->ID, 5);
    EXPECT_TRUE(skins.GetListSkinByCharacterID(3).empty());
    // Comparing addresses shows that GetAllSkill hands out the skin list itself and not a copy.
    EXPECT_EQ(&skins.GetAllSkill(), &skins.listSkin);
}

TEST(LookupTest, UnknownLevelFallsBackToTheFirst) {
    LevelConfigManager levels;
    levels.listLevel.resize(3);
    levels.listLevel[0].level = 1;
    levels.listLevel[1].level = 2;
    // The gap after level 2 separates level numbers from list positions: the last level is 40
    // although there are three records.
    levels.listLevel[2].level = 40;
    EXPECT_EQ(&levels.GetLevelConfig(2), &levels.listLevel[1]);
    // Numbers above and below the known levels both give the first record, so a caller cannot tell
    // from the result alone that the level was unknown.
    EXPECT_EQ(&levels.GetLevelConfig(41), &levels.listLevel[0]);
    EXPECT_EQ(&levels.GetLevelConfig(0), &levels.listLevel[0]);
    EXPECT_EQ(levels.GetNumberZone(), 4);
    EXPECT_EQ(levels.LastLevelNumber(), 40);
    // The reached level is limited to the range from 1 to the last level number: 41 becomes 40 and
    // 0 becomes 1. No record is looked up, as 17 comes back unchanged although the table has none.
    const std::pair<int, int> playable[] = {{1, 1}, {17, 17}, {40, 40}, {41, 40}, {0, 1}};
    for (const auto& [reached, plays] : playable) EXPECT_EQ(levels.PlayableLevel(reached), plays) << reached;

    engine::LogCapture log;
    const LevelConfigManager empty;
    // With no first record to fall back on, the method still returns a usable default level with
    // its four difficulties, and logs an error.
    const LevelConfig& fallback = empty.GetLevelConfig(3);
    EXPECT_EQ(fallback.levelDifficult.size(), 4u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "level table is empty"));
}

TEST(LookupTest, NewLevelRecordsHoldTheDocumentedDefaults) {
    const LevelConfig level;
    ASSERT_EQ(level.levelDifficult.size(), 4u);
    // The position in levelDifficult matters as well as the content: a new level lists its
    // difficulties in this order.
    const LEVEL_DIFFICULT order[] = {LEVEL_DIFFICULT::NORMAL, LEVEL_DIFFICULT::HARD, LEVEL_DIFFICULT::HELL, LEVEL_DIFFICULT::EPIC};
    for (std::size_t i = 0; i < 4; ++i) {
        const LevelDifficultData& data = level.levelDifficult[i];
        EXPECT_EQ(data.difficult, order[i]);
        EXPECT_EQ(data.speedAttackBonus, 1.f);
        EXPECT_EQ(data.speedMoveBonus, 1.f);
        EXPECT_EQ(data.timeToPass, 180);
    }
    EXPECT_EQ(level.levelSpeedMove, 1.f);
    EXPECT_EQ(level.levelSpeedAttack, 1.f);
    EXPECT_TRUE(level.listWave.empty());
    const StoneDropConfig drop;
    EXPECT_EQ(drop.rangeStone, engine::Vec2(1.f, 10.f));
    EXPECT_EQ(drop.rangeTypeStone, engine::Vec2(1.f, 3.f));
    // The whole chance lies on common stones until a file says otherwise; the other three shares
    // start at zero.
    EXPECT_EQ(drop.percentCommon, 1.f);
    EXPECT_EQ(drop.percentRare + drop.percentSuperRare + drop.percentEpic, 0.f);
    EXPECT_EQ(EnemyData().scale, 1.f);
    EXPECT_EQ(Enemy().ForceKnockback, 0.8f);
    EXPECT_EQ(Enemy().coinReward, 1);
    EXPECT_EQ(Skill().Force, 1.f);
    EXPECT_EQ(Skill().animName, "skill_1");
}

TEST(LookupTest, DifficultyLookupsAndLevelTotals) {
    LevelConfig level;
    // This replaces the four default entries, so that EPIC is really absent from the level.
    level.levelDifficult = {LevelDifficultData(LEVEL_DIFFICULT::HARD)};
    level.levelDifficult[0].levelBonus = 3;
    EXPECT_EQ(level.GetBonusLevel(LEVEL_DIFFICULT::HARD), 3);
    // An absent difficulty counts as no bonus, while asking for its data gives null, which the
    // caller has to check.
    EXPECT_EQ(level.GetBonusLevel(LEVEL_DIFFICULT::EPIC), 0);
    EXPECT_EQ(level.GetLevelDifficultData(LEVEL_DIFFICULT::EPIC), nullptr);

    EnemyConfigManager enemies;
    // The enemies must be in the list before the first TotalCoin call, because the id map is built
    // then and not refreshed.
    enemies.listEnemy = {Enemy{.ID = 1, .coinReward = 10}, Enemy{.ID = 2, .coinReward = 300}};
    level.listWave = {WaveData(0, {}, 20.f, -10.f, 10.f, 1.f, 0.f, {EnemyData{.id = 1}, EnemyData{.id = 1}}),
                      WaveData(1, {20.f, 0.f}, 20.f, -10.f, 10.f, 1.f, 1.f, {EnemyData{.id = 2}})};
    EXPECT_EQ(level.TotalEnemy(), 3);
    // Each placed enemy is counted, not each kind: 10 + 10 from the first wave and 300 from the
    // second make 320.
    EXPECT_EQ(level.TotalCoin(enemies), 320);
    level.listWave[1].listEnemyData.push_back(EnemyData{.id = 9});
    // An enemy id without a record is an error here and is not counted as zero coins.
    EXPECT_THROW(level.TotalCoin(enemies), RecordNotFoundError);
}

TEST(LookupTest, AchievementTiersRepeatTheLastAfterTheLadder) {
    // Amount and rewards run in parallel, one entry per tier, and the claim number is a zero-based
    // index into both.
    Quest quest{.ID = 1, .Name = "Collect {0} gold", .Amount = {10, 50, 100},
                .rewards = {{REWARD::GEM, 5}, {REWARD::GEM, 10}, {REWARD::GEM, 20}}};
    // Three tiers cover claims 0 to 2; from claim 3 on, the last tier is used again and again.
    const std::pair<int, int> tiers[] = {{0, 10}, {1, 50}, {2, 100}, {3, 100}, {7, 100}};
    for (const auto& [claim, amount] : tiers) EXPECT_EQ(quest.GetAmount(claim), amount) << claim;
    EXPECT_EQ(quest.GetReward(7).numberReward, 20);
    EXPECT_EQ(quest.GetReward(1).numberReward, 10);
    // The {0} in the name is replaced by the amount of the same tier, so claim 9 shows 100.
    EXPECT_EQ(quest.GetName(0), "Collect 10 gold");
    EXPECT_EQ(quest.GetName(9), "Collect 100 gold");

    // With no tiers there is no last one to repeat, so the amount and the reward number are both
    // 0.
    const Quest empty;
    EXPECT_EQ(empty.GetAmount(0), 0);
    EXPECT_EQ(empty.GetReward(2).numberReward, 0);
}

TEST(LookupTest, DailyShopPaysInGemsUnlessTheGemPriceIsMinusOne) {
    const DailyShop gems{.PriceGold = 500, .PriceGem = 30};
    const DailyShop gold{.PriceGold = 500, .PriceGem = -1};
    // A gem price of 0 is a real price and not a missing one. Only -1 switches to gold, so this
    // offer costs 0 gems even though a gold price is set.
    const DailyShop free{.PriceGold = 500, .PriceGem = 0};
    EXPECT_EQ(gems.GetTypeCurrency(), CURRENCY::GEM);
    EXPECT_EQ(gems.GetPrice(), 30);
    EXPECT_EQ(gold.GetTypeCurrency(), CURRENCY::GOLD);
    EXPECT_EQ(gold.GetPrice(), 500);
    EXPECT_EQ(free.GetTypeCurrency(), CURRENCY::GEM);
    EXPECT_EQ(free.GetPrice(), 0);
}

TEST(LookupTest, RewardIconsAreIndexedByRewardValue) {
    DataResource resource;
    // Each icon is given the name of its reward, so a lookup that picks the wrong index returns a
    // visibly wrong name. This relies on the entries being listed in the order of their values.
    for (const auto& [reward, name] : EnumNames<REWARD>::entries) resource.lsRewardIcon.emplace_back(name);
    // The effect list stops after the first reward, so GEM lies past its end and must give an
    // empty name instead of reading out of range.
    resource.listFxIconReward = {"fx gold"};
    EXPECT_EQ(resource.GetRewardIcon(REWARD::FUEL), "FUEL");
    EXPECT_EQ(resource.GetRewardIcon(REWARD::HEALTH_UP), "HEALTH_UP");
    EXPECT_EQ(resource.GetFxIconReward(REWARD::GOLD), "fx gold");
    EXPECT_EQ(resource.GetFxIconReward(REWARD::GEM), "");
}

} // namespace
