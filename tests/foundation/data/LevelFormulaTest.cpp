/*
 * Pins down how stats and prices grow with level for heroes, enemies, skills and equipment. A
 * value is its base plus (level - 1) times its growth, and the tests fix the details in which the
 * types differ: where the fraction is cut off, which levels are clamped, and whether the result is
 * a shared object or a copy. The growth values are mostly fractional so that rounding in place of
 * truncation would show up.
 */
#include "foundation/data/Character.h"
#include "foundation/data/Enemy.h"
#include "foundation/data/Equipment.h"
#include "foundation/data/Skill.h"

#include <gtest/gtest.h>

namespace {

Character Hero() {
    Character hero;
    hero.HP = 100;
    hero.HPUp = 2.5f;
    hero.Damage = 10;
    hero.DamUp = 1.5f;
    hero.Defense = 5;
    hero.DefUp = 0.3f;
    hero.UpgradeStart = 100.f;
    hero.UpgradeStep = 25.5f;
    return hero;
}

// The expected whole numbers at one level; the unrounded results stand beside the rows.
struct HeroRow {
    int level;
    int hp, damage, defense, price;
};

TEST(LevelFormulaTest, HeroStatsTruncateAndCountLevelsBelowTwoAsOne) {
    const HeroRow rows[] = {
        {-3, 100, 10, 5, 100}, {0, 100, 10, 5, 100}, {1, 100, 10, 5, 100},
        {2, 102, 11, 5, 125},  // 102.5, 11.5, 5.3, 125.5
        {4, 107, 14, 5, 176},  // 107.5, 14.5, 5.9, 176.5
        {11, 125, 25, 8, 355}, // 125, 25, 8, 355
    };
    // The hero can be const although the call rewrites its stored stats.
    const Character hero = Hero();
    for (const HeroRow& row : rows) {
        SCOPED_TRACE(row.level);
        const CharacterBaseConfig& stats = hero.GetBaseConfigByLevel(row.level);
        EXPECT_EQ(stats.HP, row.hp);
        EXPECT_EQ(stats.Damage, row.damage);
        EXPECT_EQ(stats.Defense, row.defense);
        EXPECT_EQ(stats.PriceUpgrade, row.price);
        // The price is available in two ways, and both must agree, including for levels below 1.
        EXPECT_EQ(hero.GetPriceUpgrade(row.level), row.price);
    }
}

TEST(LevelFormulaTest, HeroStatsAreOneCachedObjectPerHero) {
    const Character hero = Hero();
    const CharacterBaseConfig& level3 = hero.GetBaseConfigByLevel(3);
    const CharacterBaseConfig& level5 = hero.GetBaseConfigByLevel(5);
    EXPECT_EQ(&level3, &level5);
    // The second call overwrote what the first returned: level 5 gives 100 + 4 * 2.5 = 110, where
    // level 3 alone would give 105. A caller that needs two levels at once must copy the first.
    EXPECT_EQ(level3.HP, 110);
    EXPECT_EQ(&level3, &hero.characterConfig);
}

// Rounding down would turn -1.5 into -2. Equipment cuts the growth before adding it, so 10 +
// trunc(-1.5) is 9, whereas cutting the sum 8.5 would give 8.
TEST(LevelFormulaTest, NegativeGrowthTruncatesTowardZero) {
    Character hero;
    hero.HP = 0;
    hero.HPUp = -1.5f;
    Enemy enemy;
    enemy.HP = 0;
    enemy.HPUp = -1.5f;
    Equipment piece;
    piece.HPBonus = 10;
    piece.HPUp = -1.5f;
    EXPECT_EQ(hero.GetBaseConfigByLevel(2).HP, -1);
    EXPECT_EQ(enemy.GetBaseConfigByLevel(2).HP, -1);
    EXPECT_EQ(piece.GetDataLevel(2).HPBonus, 9);
}

TEST(LevelFormulaTest, MoveTypeFollowsTheSpeedFactor) {
    // Only a factor of exactly 1 is medium; there is no tolerance, so 0.999 already counts as
    // slow.
    const std::pair<float, TYPE_MOVE> rows[] = {
        {0.9f, TYPE_MOVE::SLOW}, {0.999f, TYPE_MOVE::SLOW}, {1.f, TYPE_MOVE::MEDIUM}, {1.1f, TYPE_MOVE::FAST}};
    for (const auto& [speed, expected] : rows) {
        Character hero;
        hero.MoveSpeed = speed;
        EXPECT_EQ(hero.GetTypeMove(), expected) << speed;
    }
}

// Duration is the one float because it keeps its fraction.
struct SkillRow {
    int level;
    int power, perTick, price;
    float duration;
};

TEST(LevelFormulaTest, SkillValuesTruncateAllButTheDuration) {
    Skill skill;
    skill.Power = 20.f;
    skill.PowerUp = 3.7f;
    skill.PowerPerTick = 5.f;
    skill.PowerPerTickUp = 0.5f;
    skill.PowerPercent = 1.f;
    skill.PowerPercentUp = 0.25f;
    skill.Duration = 2.f;
    skill.DurationUp = 0.25f;
    skill.PriceUpgradeStart = 300;
    skill.UpgradeStep = 120.5f;
    const SkillRow rows[] = {
        {-1, 20, 5, 300, 2.f}, {0, 20, 5, 300, 2.f}, {1, 20, 5, 300, 2.f},
        {2, 23, 5, 420, 2.25f}, // 23.7, 5.5, 420.5
        {3, 27, 6, 541, 2.5f},  // 27.4, 6, 541
    };
    for (const SkillRow& row : rows) {
        SCOPED_TRACE(row.level);
        const SkillData data = skill.GetSkillDataByLevel(row.level);
        EXPECT_EQ(data.Power, row.power);
        EXPECT_EQ(data.PowerPertick, row.perTick);
        EXPECT_EQ(data.PriceUpgrade, row.price);
        EXPECT_FLOAT_EQ(data.Duration, row.duration);
    }
    // Four steps of 0.25 on top of 1 reach exactly 2.
    EXPECT_EQ(skill.GetSkillDataByLevel(5).PowerPercent, 2);
    // The upgrade price alone has no lower bound on the level.
    EXPECT_EQ(skill.GetPriceUpgrade(1), 300);
    // 300 - 120.5 is 179.5, cut to 179, while GetSkillDataByLevel(0) above still gives 300.
    EXPECT_EQ(skill.GetPriceUpgrade(0), 179);
}

TEST(LevelFormulaTest, EquipmentTruncatesTheGrowthAloneAndCachesOneObject) {
    Equipment piece;
    piece.HPBonus = 10;
    piece.HPUp = 2.5f;
    piece.DamBonus = 3;
    piece.DamUp = 0.9f;
    piece.DefBonus = 1;
    piece.DefUp = 0.4f;
    piece.CritBonus = 1.f;
    piece.CritUp = 0.25f;
    piece.UpgradeStart = 50.f;
    piece.UpgradeStep = 10.5f;
    // The checks on level 4 have to come before the next GetDataLevel call, which refills the same
    // object.
    const EquipmentData& level4 = piece.GetDataLevel(4);
    EXPECT_EQ(level4.HPBonus, 17); // 10 + trunc(7.5)
    EXPECT_EQ(level4.DamBonus, 5); // 3 + trunc(2.7)
    EXPECT_EQ(level4.DefBonus, 2); // 1 + trunc(1.2)
    EXPECT_FLOAT_EQ(level4.CritBonus, 1.75f);
    EXPECT_EQ(level4.PriceUpgrade, 81); // trunc(81.5)
    const EquipmentData& level0 = piece.GetDataLevel(0);
    EXPECT_EQ(&level0, &level4);
    // The level4 reference now shows level 0, which counts as level 1 and so has no growth.
    EXPECT_EQ(level4.HPBonus, 10);
    EXPECT_EQ(piece.GetPriceUpgrade(0), 39); // trunc(50 - 10.5): no lower bound
}

TEST(LevelFormulaTest, PowerScoreWeighsCriticalByDamage) {
    struct Row {
        int hp, damage, defense;
        float crit, total;
    };
    // The totals fit HP + damage + defense plus 1.5 * damage * critical: 10 + 4 + 5 + 18 = 37 and
    // 1 + 2 + 0 + 1.5 = 4.5. With no damage the critical value is added as it is: 10 + 5 + 3 = 18.
    const Row rows[] = {{10, 0, 5, 3.f, 18.f}, {10, 4, 5, 3.f, 37.f}, {0, 0, 0, 0.f, 0.f}, {1, 2, 0, 0.5f, 4.5f}};
    for (const Row& row : rows) {
        // The fields are filled by position, so this line depends on their order in EquipmentData.
        const EquipmentData data{row.hp, row.damage, row.defense, row.crit, 0};
        EXPECT_FLOAT_EQ(data.GetTotal(), row.total) << row.hp << " " << row.damage;
    }
}

TEST(LevelFormulaTest, EnemyLevelIsClampedToOneHundred) {
    Enemy enemy;
    enemy.HP = 100;
    enemy.HPUp = 10.5f;
    enemy.Damage = 20;
    enemy.DamUp = 1.25f;
    enemy.Defense = 2;
    enemy.DefUp = 0.5f;
    // Level 100 has 99 steps: 100 + 1039.5, 20 + 123.75 and 2 + 49.5, each cut to a whole number.
    // Level 150 must give the same; without the upper limit its HP would be 1664.
    const std::pair<int, EnemyBaseConfig> rows[] = {
        {-5, {100, 20, 2}}, {0, {100, 20, 2}}, {1, {100, 20, 2}}, {2, {110, 21, 2}},
        {100, {1139, 143, 51}}, {150, {1139, 143, 51}}};
    for (const auto& [level, expected] : rows) {
        const EnemyBaseConfig stats = enemy.GetBaseConfigByLevel(level);
        EXPECT_EQ(stats.HP, expected.HP) << level;
        EXPECT_EQ(stats.Damage, expected.Damage) << level;
        EXPECT_EQ(stats.Defense, expected.Defense) << level;
    }
}

} // namespace
