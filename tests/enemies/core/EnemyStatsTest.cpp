/*
 * Checks the arithmetic that turns an enemy's record into its fighting stats, and the damage left
 * after defence. Each table row passes the same record through Init on a fresh EnemyParameter with
 * its own level, health scale and bonuses.
 */
#include "enemies/core/EnemyParameter.h"

#include <gtest/gtest.h>

namespace {

Enemy Record() {
    Enemy e;
    e.HP = 100;
    e.Damage = 20;
    e.Defense = 10;
    // The fraction must survive the multiplication: level 3 gives 100 + 10.5 x 2 = 121, while a
    // growth cut to 10 first would give 120.
    e.HPUp = 10.5f;
    e.DamUp = 2.f;
    e.DefUp = 1.f;
    e.AttackTime = 3.f;
    e.SpeedMove = 2.f;
    e.ForceKnockback = 0.8f;
    return e;
}

struct StatsCase {
    int level;
    float healthScale, bonusAttack, bonusMove;
    int hp, damage, defense;
    float attackTime, moveSpeed;
};

TEST(EnemyStats, LevelScaleAndBonuses) {
    const StatsCase cases[] = {
        {1, 1.f, 1.f, 1.f, 100, 20, 10, 3.f, 2.f},
        {3, 1.f, 1.f, 1.f, 121, 24, 12, 3.f, 2.f},   // base + growth x (level - 1), truncated
        {1, 3.f, 1.f, 1.f, 300, 20, 10, 3.f, 2.f},   // wave 2 x entry 1.5
        {1, 1.f, 2.f, 1.5f, 100, 20, 10, 1.5f, 3.f}, // faster wave
        {0, 1.f, 1.f, 1.f, 100, 20, 10, 3.f, 2.f},   // level below 1 counts as 1
        {1, 1.f, 0.f, -1.f, 100, 20, 10, 3.f, 2.f},  // bad bonuses count as 1
    };
    for (const StatsCase& c : cases) {
        EnemyParameter p;
        // Starts off non-zero, so the 0 expected below shows that Init clears it.
        p.forceBackwardOutEnemy = 5.f;
        p.Init(c.level, Record(), c.healthScale, c.bonusAttack, c.bonusMove);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(p.HpMax(), c.hp);
        EXPECT_EQ(p.HpCurrent, c.hp);
        EXPECT_EQ(p.Damage(), c.damage);
        EXPECT_EQ(p.Defense(), c.defense);
        EXPECT_FLOAT_EQ(p.AttackTime(), c.attackTime);
        EXPECT_FLOAT_EQ(p.MoveSpeed(), c.moveSpeed);
        EXPECT_FLOAT_EQ(p.forceBackwardInEnemy, 0.8f);
        EXPECT_FLOAT_EQ(p.forceBackwardOutEnemy, 0.f);
    }
}

TEST(EnemyStats, DamageAfterDefenseIsAtLeastOne) {
    EnemyParameter p;
    p.Init(1, Record(), 1.f, 1.f, 1.f); // defense 10
    const std::pair<int, int> cases[] = {{5, 1}, {0, 1}, {-4, 1}, {10, 1}, {11, 1}, {25, 15}};
    for (auto [hit, real] : cases) EXPECT_EQ(p.GetDamageMinus(hit), real) << hit;
    // The amount comes off as given, without defence and without a stop at zero: 100 - 150 = -50.
    p.TakeDamage(150);
    EXPECT_EQ(p.HpCurrent, -50);
}

} // namespace
