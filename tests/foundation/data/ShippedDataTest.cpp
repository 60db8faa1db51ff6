/*
 * Checks the data files that ship with the game against the rules the game relies on, from heroes
 * and bosses to rewards and crafting. The tests read one shared database, which is dropped before
 * the suite so that it is loaded afresh from the default paths. Only the data check loads its own
 * raw copy. Many expected numbers are facts about the present content, so a deliberate change to
 * the data may need a matching change here.
 */
#include "engine/core/Paths.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameEnumConverts.h"
#include "foundation/data/DataCheck.h"
#include "foundation/data/GameDatabase.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The game's own data, from the source tree's assets folder.
class ShippedDataTest : public ::testing::Test {
protected:
    // Earlier suites in the same process may have redirected the paths or left a database loaded.
    // Without both calls, the tests below could read a fixture's data.
    static void SetUpTestSuite() {
        engine::Paths::reset();
        GameDatabase::Unload();
    }
    static const GameDatabase& Db() { return GameDatabase::Instance(); }
};

// Joins the problems into one text, a line for each, so that a failed check names every faulty
// record at once.
std::string Listed(const DataProblems& problems) {
    std::string out;
    for (const auto& p : problems) out += "\n  " + p.Text();
    return out;
}

TEST_F(ShippedDataTest, PassesTheDataCheck) {
    // GameDatabase::Load mends faulty records, as RepairTest shows, and a mended table could pass
    // a check that the file itself fails. LoadRaw supplies the data here instead.
    const auto raw = GameDatabase::LoadRaw(GameDatabase::PATH);
    const DataProblems problems = DataCheck(*raw);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
    const DataProblems missing = ContentCheck(*raw);
    EXPECT_TRUE(missing.empty()) << Listed(missing);
}

TEST_F(ShippedDataTest, InstanceIsLoadedOnceAndKept) {
    const GameDatabase& first = GameDatabase::Instance();
    EXPECT_EQ(&first, &GameDatabase::Instance());
    EXPECT_EQ(first.levelConfigManager.listLevel.size(), 40u);
}

TEST_F(ShippedDataTest, ThreeHeroesTwoInCloseCombatAndOneShooter) {
    const auto& heroes = Db().characterConfigManager;
    ASSERT_EQ(heroes.GetAllCharacter().size(), 3u);
    const Character* first = heroes.GetCharacterConfig(GameConst::PlayerConst::ID_HERO_DEFAULT);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Class, CHARACTER_CLASS::SWORDMAN);
    EXPECT_EQ(heroes.GetCharacterConfig(2)->Class, CHARACTER_CLASS::KNIGHT);
    EXPECT_EQ(heroes.GetCharacterConfig(3)->Class, CHARACTER_CLASS::ARCHER);
    for (const Character& hero : heroes.GetAllCharacter()) {
        SCOPED_TRACE(hero.Name);
        const auto skills = Db().skillConfigManager.GetListSkillByCharacterID(hero.ID);
        ASSERT_EQ(skills.size(), 7u);
        // Also fixes the order: the skill at position 0 must have index 1, and so on up to 7, so a
        // position can be turned into a skill index by adding one.
        for (std::size_t i = 0; i < skills.size(); ++i) EXPECT_EQ(skills[i]->indexSkill, static_cast<int>(i) + 1);
        EXPECT_GE(Db().skinConfigManager.GetListSkinByCharacterID(hero.ID).size(), 2u);
        // A hero's default skin must be free from the start, or the hero would begin with a skin
        // the player does not own.
        EXPECT_EQ(Db().skinConfigManager.GetSkinConfig(hero.IdSkinDefault)->conditionBuy, CONDITION_BUY_SKIN::UNLOCKED_AT_START);
    }
    // The shooter's special skills: the recoil shot, the second straight shot, the turret.
    for (int id : {17, 18, 20}) EXPECT_EQ(Db().skillConfigManager.GetSkillConfig(id)->CharacterID, 3) << id;
    EXPECT_EQ(Db().skillConfigManager.GetSkillConfig(20)->indexSkill, 6);
}

TEST_F(ShippedDataTest, EveryZoneEndsWithItsBoss) {
    const auto& levels = Db().levelConfigManager;
    const std::set<int> bosses = {14, 15, 16};
    // Indexed by the zero-based zone, so it needs an entry for every zone below MAX_ZONE. The last
    // zone brings back all three bosses.
    const std::vector<std::set<int>> zoneBosses = {{14}, {15}, {16}, {14, 15, 16}};
    for (int zone = 0; zone < GameConst::MAX_ZONE; ++zone) {
        std::set<int> found;
        // Zones have ten levels each, so zone 0 ends at level 10 and zone 3 at level 40.
        const LevelConfig& last = levels.GetLevelConfig(zone * 10 + 10);
        for (const auto& wave : last.listWave) {
            for (const auto& entry : wave.listEnemyData) {
                if (bosses.contains(entry.id)) found.insert(entry.id);
            }
        }
        EXPECT_EQ(found, zoneBosses[static_cast<std::size_t>(zone)]) << "zone " << zone;
        // Covers the other nine levels, such as 21 to 29 for zone 2, where no boss may appear.
        for (int n = 1; n < 10; ++n) {
            for (const auto& wave : levels.GetLevelConfig(zone * 10 + n).listWave) {
                for (const auto& entry : wave.listEnemyData) EXPECT_FALSE(bosses.contains(entry.id)) << zone * 10 + n;
            }
        }
    }
}

TEST_F(ShippedDataTest, EveryEnemyKindFightsInTheLevels) {
    std::set<int> fighting;
    for (const LevelConfig& level : Db().levelConfigManager.listLevel) {
        for (const auto& wave : level.listWave) {
            for (const auto& entry : wave.listEnemyData) fighting.insert(entry.id);
        }
    }
    std::set<int> kinds;
    for (const Enemy& enemy : Db().enemyConfigManager.listEnemy) kinds.insert(enemy.ID);
    EXPECT_EQ(kinds.size(), 16u);
    // Equal sets work both ways: no enemy kind is left unused, and no wave names an enemy without
    // a record.
    EXPECT_EQ(fighting, kinds);
}

// The difficulty records follow the per-difficulty bonus tables.
TEST_F(ShippedDataTest, DifficultiesFollowTheBonusTables) {
    using namespace GameConst::BonusLevelDifficult;
    for (const LevelConfig& level : Db().levelConfigManager.listLevel) {
        // The same index picks the difficulty record and its bonus entry, so the records must
        // stand in the order of the bonus tables.
        for (std::size_t d = 0; d < 4; ++d) {
            const LevelDifficultData& data = level.levelDifficult[d];
            SCOPED_TRACE(level.name + " " + std::string(enumName(data.difficult)));
            // Level 1 pays the base reward, and every further level adds one step.
            EXPECT_EQ(data.coinReward, COIN_REWARD[d] + COIN_STEP[d] * (level.level - 1));
            EXPECT_EQ(data.levelBonus, BONUS_LEVEL[d]);
            EXPECT_FLOAT_EQ(data.speedAttackBonus, BONUS_SPEED_ATTACK[d]);
            EXPECT_FLOAT_EQ(data.speedMoveBonus, BONUS_SPEED_MOVE[d]);
        }
    }
    const LevelDifficultData* hell10 = Db().levelConfigManager.GetLevelConfig(10).GetLevelDifficultData(LEVEL_DIFFICULT::HELL);
    ASSERT_NE(hell10, nullptr);
    // A fixed number, unlike the loop above, which takes its expected values from the constants.
    // Base plus nine steps must give 1930, so changing the constants and the data together still
    // fails here.
    EXPECT_EQ(hell10->coinReward, 1930);
}

TEST_F(ShippedDataTest, LookupsOnTheShippedTables) {
    const GameDatabase& db = Db();
    // Past the last level the two lookups differ: the config for 41 is that of level 1, while the
    // playable level stays at 40.
    EXPECT_EQ(&db.levelConfigManager.GetLevelConfig(41), &db.levelConfigManager.GetLevelConfig(1));
    EXPECT_EQ(db.levelConfigManager.PlayableLevel(41), 40);
    EXPECT_EQ(db.enemyConfigManager.GetEnemyConfig(16).Name, "Anubis");
    // An unknown enemy id throws, whereas the star reward lookup further down returns null for a
    // zone it does not have.
    EXPECT_THROW(db.enemyConfigManager.GetEnemyConfig(99), RecordNotFoundError);
    EXPECT_GT(db.levelConfigManager.GetLevelConfig(10).TotalCoin(db.enemyConfigManager), 300);

    const Stone* epicPurple = db.stoneManager.GetStoneByTypeAndRarity(STONE_TYPE::PURPLE, RARITY::EPIC);
    ASSERT_NE(epicPurple, nullptr);
    EXPECT_EQ(db.stoneManager.GetStoneByID(epicPurple->ID), epicPurple);
    EXPECT_EQ(db.stoneManager.GetStoneByType(STONE_TYPE::RED)->size(), 4u);
    EXPECT_EQ(db.equipConfigManager.GetEquipment(EQUIPMENT_TYPE::RING).size(), 4u);
    EXPECT_EQ(db.equipConfigManager.GetEquipment(EQUIPMENT_TYPE::RING).front()->Rarity, RARITY::COMMON);

    // Chest offers carry their chest's id; the key chest sells one chest per opening.
    for (const ShopChest& offer : db.shopChestManager.GetAllChest()) EXPECT_NE(db.chestConfigManager.GetChestByID(offer.ID), nullptr);
    EXPECT_EQ(db.shopChestManager.GetChestById(static_cast<int>(ID_CHEST::MAGICAL_CHEST))->Amount.front(), 1);
    // Ten super chests at once also give a key.
    EXPECT_EQ(db.shopChestManager.GetChestById(static_cast<int>(ID_CHEST::SUPER_CHEST))->Amount.back(), 10);

    const auto& logins = db.dailyLoginManager;
    ASSERT_EQ(logins.GetNumberDayDailyLogin(), 7);
    EXPECT_EQ(logins.GetDailyQuestById(1).Day, 1);
    EXPECT_EQ(&logins.GetDailyQuestById(7), &logins.GetAllDataDailyLogin().back());

    // Star rewards count zones from 1, unlike the boss test above, which counts from 0. Zone 0
    // therefore has no reward.
    for (int zone = 1; zone <= 4; ++zone) {
        const StarReward* reward = db.starRewardManager.GetStarRewardByZoneAndDiff(zone, LEVEL_DIFFICULT::EPIC);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->Star, (std::vector<int>{10, 20, 30}));
    }
    EXPECT_EQ(db.starRewardManager.GetStarRewardByZoneAndDiff(0, LEVEL_DIFFICULT::NORMAL), nullptr);

    EXPECT_EQ(db.dataResource.GetRewardIcon(REWARD::FUEL), "Sprites/Reward/Fuel");
    EXPECT_EQ(db.dataResource.GetFxIconReward(REWARD::GEM), "Prefabs/Fx/FlyIn_Gem");
}

// Every equipment piece can be crafted from the stones its zone's battles drop, and each
// zone opens one rarity.
TEST_F(ShippedDataTest, EquipmentOpensOneRarityPerZone) {
    for (const Equipment& piece : Db().equipConfigManager.GetAllEquipments()) {
        SCOPED_TRACE(piece.Name);
        // The numeric value of the rarity doubles as the zone number, so reordering the RARITY
        // values would break this match with the data.
        EXPECT_EQ(piece.ZoneUnlock, static_cast<int>(piece.Rarity));
        EXPECT_FALSE(piece.materials.empty());
        for (const auto& material : piece.materials) EXPECT_EQ(material.rarity, piece.Rarity);
    }
}

} // namespace
