/*
 * Checks the arithmetic behind a hero's stats. Build joins the character's record, the equipment
 * bonus and an optional skin into final values; later calls reduce a hit by defence and move
 * health between zero and its maximum.
 */
#include "foundation/data/Skin.h"
#include "heroes/hero/HeroParameter.h"

#include <gtest/gtest.h>

namespace {

Character Hero(int hp, int damage, int defense, float critical, float moveSpeed) {
    Character c;
    c.ID = 1;
    c.HP = hp;
    c.Damage = damage;
    c.Defense = defense;
    c.Critical = critical;
    c.MoveSpeed = moveSpeed;
    return c;
}

// The skin's share is taken from the record alone: 1000 health plus a tenth of it plus 200 from
// equipment is 1300, not 1320. Critical goes the same way: 0.05 + 0.01 + 0.10 = 0.16.
TEST(HeroParameter, LevelEquipmentAndSkinMakeTheStats) {
    Skin skin;
    skin.RewardHp = 0.1f;
    skin.RewardCritical = 0.2f;
    skin.RewardSpeed = 0.1f;
    HeroParameter p;
    p.Build(1, Hero(1000, 100, 50, 0.05f, 1.f), HeroEquipBonus{200, 0, 0, 0.10f}, &skin);
    EXPECT_EQ(p.HpMax, 1300);
    EXPECT_EQ(p.Hp, 1300);
    EXPECT_NEAR(p.Critical, 0.16f, 1e-5f);
    EXPECT_NEAR(p.MoveSpeed, 5.5f, 1e-5f);
    EXPECT_FLOAT_EQ(p.SkillSpeedRestore, 1.f);
    EXPECT_TRUE(p.isInit);
}

TEST(HeroParameter, SkinShareOfDamageIsTruncated) {
    Skin skin;
    skin.RewardDamage = 0.15f;
    HeroParameter p;
    p.Build(1, Hero(10, 99, 0, 0.f, 1.f), {}, &skin);
    // 15 % of 99 is 14.85, cut to 14 and not rounded to 15, so the damage is 99 + 14 = 113.
    EXPECT_EQ(p.damageSkinBonus, 14);
    EXPECT_EQ(p.Damage, 113);
}

TEST(HeroParameter, WithoutSkinOnlyLevelAndEquipmentCount) {
    HeroParameter p;
    p.Build(1, Hero(100, 10, 5, 0.f, 1.f), HeroEquipBonus{1, 2, 3, 0.f}, nullptr);
    EXPECT_EQ(p.HpMax, 101);
    EXPECT_EQ(p.Damage, 12);
    EXPECT_EQ(p.Defense, 8);
}

struct DefenseCase {
    int damage, defense, bonus, expected;
};

// Negative defence cannot enlarge a hit: 50 against -10 would be 60 and is held at 50.
TEST(HeroParameter, DefenceLeavesAtLeastOneAndNeverMoreThanTheHit) {
    const DefenseCase cases[] = {
        {100, 30, 0, 70}, {20, 30, 0, 1}, {0, 30, 0, 1}, {5, 10, 0, 1}, {100, 30, 20, 50}, {50, -10, 0, 50},
    };
    for (const DefenseCase& c : cases) {
        HeroParameter p;
        p.Defense = c.defense;
        p.DefenseBonus = c.bonus;
        EXPECT_EQ(p.GeDamageMinus(c.damage), c.expected) << c.damage << " vs " << c.defense << "+" << c.bonus;
    }
}

TEST(HeroParameter, HealthStaysWithinZeroAndMaximum) {
    HeroParameter p;
    p.Build(1, Hero(100, 0, 0, 0.f, 1.f), {}, nullptr);
    int events = 0;
    p.onHealthChange = [&](int, int) { ++events; };
    p.TakeDamage(90);
    EXPECT_EQ(p.Hp, 10);
    EXPECT_TRUE(p.IsLowHealth());
    p.AddHp(500);
    EXPECT_EQ(p.Hp, 100);
    p.AddHp(1);
    EXPECT_EQ(p.Hp, 100);
    p.TakeDamage(300);
    EXPECT_EQ(p.Hp, 0);
    // The full hits are added, 90 + 300, although the second took only the 100 that were left.
    EXPECT_EQ(p.HpMinusTotal, 390);
    // Each of the four calls reports, even the heal at full health that changed nothing.
    EXPECT_EQ(events, 4);
}

} // namespace
