/*
 * Shoots the hero's arrows at fake enemies and reads the hits those enemies wrote down. The damage
 * roll is checked first by itself, without a scene. After that, fire() takes a bullet for a
 * prefab, sets it up and shoots it, and the tests step time until it has hit, left the arena or
 * been released. A plain arrow goes back at its first hit, one with a delay flies on for that
 * long, and the freezing and bursting arrows stay live after their effect.
 */
#include "RangedScene.h"

#include "engine/core/Find.h"
#include "foundation/core/effects/AutoDestroy.h"
#include "heroes/ranged/VlyBulletHero.h"

#include <string>
#include <vector>

namespace {

using ranged_test::Call;
using ranged_test::FakeEnemy;
using ranged_test::RangedScene;

struct RollCase {
    const char* name;
    float damage;
    float roll;
    float critical;
    int expected;
    bool critical_hit;
};

// A hit is critical when the roll is strictly below the chance, so a roll equal to it is plain and
// a chance of 0 fails even for a roll of 0. A critical multiplies by 1.5 before the fraction is
// cut: 7 x 1.5 = 10.5 gives 10. Plain damage is cut as well, 10.9 to 10.
TEST(HeroArrowHit, CriticalRollsTruncateTheDamage) {
    const RollCase cases[] = {
        {"roll under the chance is critical", 10.f, 0.1f, 0.25f, 15, true},
        {"roll over the chance is plain", 10.f, 0.3f, 0.25f, 10, false},
        {"roll at the chance is plain", 10.f, 0.25f, 0.25f, 10, false},
        {"seven and a half truncates to ten", 7.f, 0.f, 0.25f, 10, true},
        {"no chance never criticals", 10.f, 0.f, 0.f, 10, false},
        {"fractional damage truncates", 10.9f, 0.9f, 0.5f, 10, false},
    };
    for (const RollCase& c : cases) {
        const VlyBulletHero::Hit hit = VlyBulletHero::RollHit(c.damage, c.roll, c.critical);
        EXPECT_EQ(hit.damage, c.expected) << c.name;
        EXPECT_EQ(hit.critical, c.critical_hit) << c.name;
    }
}

class HeroArrow : public RangedScene {
protected:
    // Angles are degrees counter-clockwise from straight up: 0 flies up, 90 left, 180 down and 270
    // right. A negative delay leaves the bullet's own m_timeDelayRelease alone, while 0 or more
    // replaces it. Delay and damage are set before Init and Shot. The cast to a reference throws
    // if the prefab holds another bullet type.
    template <typename Bullet = VlyBulletHero>
    Bullet& fire(const char* prefab, float damage, engine::Vec3 from, float speed, float angle, float delay = -1.f) {
        auto& bullet = dynamic_cast<Bullet&>(take(prefab, from));
        if (delay >= 0.f) bullet.m_timeDelayRelease = delay;
        bullet.damage = damage;
        bullet.Init(nullptr);
        bullet.Shot({.speed = speed, .angle = angle});
        return bullet;
    }
};

TEST_F(HeroArrow, HitsAnEnemyOnceWithTheBulletAsInstigatorAndGoesBack) {
    hero(10, 0.f);
    FakeEnemy& target = enemy({1.f, 0.f, 0.f});
    VlyBulletHero& arrow = fire(RangedTemplates::kArrow, 12.f, {}, 10.f, 270.f);
    // The target is reached in about 0.1 s; the rest of the time would let a second hit show. The
    // arrow is still read after its release, which works because it goes back to a pool instead of
    // being destroyed.
    seconds(0.3f);
    ASSERT_EQ(target.damages, (std::vector<int>{12}));
    EXPECT_FALSE(target.criticals[0]);
    EXPECT_EQ(target.instigators[0], &arrow.object());
    EXPECT_EQ(target.types, std::vector<TYPE_TAKE_DAMAGE>{TYPE_TAKE_DAMAGE::NORMAL});
    EXPECT_EQ(target.forces, std::vector<float>{0.f}) << "no knock-back";
    EXPECT_EQ(target.interrupts, std::vector<bool>{false});
    EXPECT_FALSE(live(arrow));
}

TEST_F(HeroArrow, CriticalsComeAtTheHerosChance) {
    hero(10, 0.25f);
    FakeEnemy& target = enemy({1.f, 0.f, 0.f});
    // In 0.1 s an arrow covers 2 units, past the target at 1, so each shot has landed before the
    // next. The target's health falls far below zero, but a fake enemy goes on recording hits.
    for (int i = 0; i < 200; ++i) {
        fire(RangedTemplates::kArrow, 10.f, {}, 20.f, 270.f);
        seconds(0.1f);
    }
    ASSERT_EQ(target.damages.size(), 200u);
    int criticals = 0;
    for (std::size_t i = 0; i < target.damages.size(); ++i) {
        EXPECT_EQ(target.damages[i], target.criticals[i] ? 15 : 10);
        criticals += target.criticals[i] ? 1 : 0;
    }
    // A chance of 0.25 over 200 shots gives 50 on average with a deviation of about 6, so the
    // limits lie some four deviations away. The scene seeds the random source, which keeps the
    // result repeatable.
    EXPECT_GT(criticals, 25);
    EXPECT_LT(criticals, 75);
}

TEST_F(HeroArrow, WithoutABattleHeroItNeverCriticals) {
    // hero() is not called here, so the scene has no hero controller to take a critical chance
    // from.
    FakeEnemy& target = enemy({1.f, 0.f, 0.f});
    for (int i = 0; i < 20; ++i) {
        fire(RangedTemplates::kArrow, 10.f, {}, 20.f, 270.f);
        seconds(0.1f);
    }
    EXPECT_EQ(target.damages, std::vector<int>(20, 10));
}

TEST_F(HeroArrow, ADelayedArrowPiercesUntilItsDelayAfterTheFirstHit) {
    hero();
    FakeEnemy* row[] = {&enemy({1.f, 0.f, 0.f}), &enemy({2.f, 0.f, 0.f}), &enemy({3.f, 0.f, 0.f})};
    VlyBulletHero& arrow = fire(RangedTemplates::kArrow, 10.f, {}, 5.f, 270.f, 0.5f);
    int frame = 0;
    // Stepping frame by frame finds the frame of the first hit, from which the delay is measured.
    // The cap of 100 frames turns a miss into a failed ASSERT instead of an endless loop.
    while (row[0]->damages.empty() && frame < 100) {
        frames(1);
        ++frame;
    }
    ASSERT_FALSE(row[0]->damages.empty());
    // At 5 units a second the 0.5 s delay carries the arrow 2.5 units beyond its first hit, enough
    // to cross the enemies at 2 and 3. It is checked 0.46 s and 0.52 s after that hit, on either
    // side of the release.
    seconds(0.46f);
    EXPECT_TRUE(live(arrow));
    seconds(0.06f);
    EXPECT_FALSE(live(arrow));
    for (FakeEnemy* e : row) EXPECT_EQ(e->damages, (std::vector<int>{10}));
}

TEST_F(HeroArrow, ReleasedMidDelayItStartsItsNextShotAfresh) {
    hero();
    enemy({1.f, 0.f, 0.f});
    VlyBulletHero& arrow = fire(RangedTemplates::kArrow, 10.f, {}, 40.f, 270.f, 0.5f);
    seconds(0.1f);
    ASSERT_TRUE(arrow.isFirstTimeCollider);
    // By now the arrow has flown about 12 units in 0.3 s and is out of the arena, with some 0.2 s
    // of its delay still to run.
    seconds(0.2f);
    ASSERT_FALSE(live(arrow)) << "left the arena during its delay";
    EXPECT_FALSE(arrow.isFirstTimeCollider);

    // Its old wait is gone with it: shot again, it lives its own delay from its new hit.
    FakeEnemy& next = enemy({0.f, 2.f, 0.f});
    VlyBulletHero& again = fire(RangedTemplates::kArrow, 10.f, {0.f, 0.f, 0.f}, 2.f, 0.f, 0.5f);
    // The rest of the test has a meaning only if the pool hands back the same bullet. A wait left
    // from the first shot would end about 0.2 s into this one, well before an arrow at 2 units a
    // second reaches the enemy.
    ASSERT_EQ(&again, &arrow);
    int frame = 0;
    while (next.damages.empty() && frame < 200) {
        frames(1);
        ++frame;
    }
    ASSERT_EQ(next.damages.size(), 1u);
    seconds(0.45f);
    EXPECT_TRUE(live(again));
    seconds(0.1f);
    EXPECT_FALSE(live(again));
}

struct FreezeCase {
    const char* name;
    int health;
    bool immune;
    bool frozen;
    std::vector<Call> calls;
};

class FreezingArrow : public HeroArrow, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezingArrow, FreezesAndDamagesWithoutCriticalOrRelease) {
    const FreezeCase& c = GetParam();
    // With a chance of 1 an ordinary arrow would always be critical, so the plain hits below show
    // that this one makes no critical roll.
    hero(10, 1.f);
    FakeEnemy& target = enemy({1.f, 0.f, 0.f});
    FakeEnemy& behind = enemy({2.f, 0.f, 0.f});
    target.health = c.health;
    target.immune = c.immune;
    target.frozen = c.frozen;
    auto& arrow = fire<VlyBulletSkill4Hero>(RangedTemplates::kArrowFrost, 10.9f, {}, 10.f, 270.f);
    seconds(0.3f);
    // The order matters: the flag is set before the damage and Freeze() comes after it. With
    // health 5 the hit of 10 leaves -5, so Freeze() finds the enemy dead and records DiedInFreeze;
    // an immune enemy keeps its 100 and is frozen alive.
    EXPECT_EQ(target.calls, c.calls);
    EXPECT_TRUE(target.frozen) << "even an enemy that ignores hits is frozen";
    EXPECT_EQ(target.criticals, std::vector<bool>{false});
    EXPECT_EQ(target.damages, std::vector<int>{10});
    EXPECT_EQ(target.forces, std::vector<float>{0.f});
    EXPECT_EQ(behind.calls, (std::vector<Call>{Call::FreezeFlag, Call::Damage, Call::Freeze})) << "it passes through";
    EXPECT_TRUE(live(arrow));
    EXPECT_EQ(engine::findObjectsOfType<AutoDestroy>().size(), 2u) << "one frost effect per frozen enemy";
}

INSTANTIATE_TEST_SUITE_P(
    HeroArrows, FreezingArrow,
    ::testing::Values(FreezeCase{"Plain", 100, false, false, {Call::FreezeFlag, Call::Damage, Call::Freeze}},
                      FreezeCase{"AlreadyFrozen", 100, false, true, {Call::FreezeFlag, Call::Damage, Call::Freeze}},
                      FreezeCase{"ImmuneIsFrozenToo", 100, true, false, {Call::FreezeFlag, Call::Damage, Call::Freeze}},
                      FreezeCase{"DyingDiesInTheFreeze", 5, false, false, {Call::FreezeFlag, Call::Damage, Call::DiedInFreeze}}),
    [](const ::testing::TestParamInfo<FreezeCase>& tp) { return std::string(tp.param.name); });

TEST_F(HeroArrow, ABurstingArrowBurstsOnTheGroundAndFliesOn) {
    engine::Object& ground = engine::Object::create("Ground");
    ground.setTag(std::string(GameConst::GameTag::GROUND));
    ground.transform().setPosition({0.f, -2.f, 0.f});
    ground.addComponent<engine::BoxCollider2D>(engine::Vec2{20.f, 1.f});
    auto& arrow = fire<VlyBulletSkill2Hero>(RangedTemplates::kArrowBurst, 10.f, {}, 10.f, 180.f);
    // Flying down at 10 units a second, the arrow covers 2 units, enough to meet the ground
    // centred at -2. The height check below tells a burst at the ground from one at the starting
    // point.
    seconds(0.2f);
    const auto bursts = engine::findObjectsOfType<AutoDestroy>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_TRUE(live(arrow));
    EXPECT_LT(bursts[0]->transform().position().y, -1.f);
}

} // namespace
