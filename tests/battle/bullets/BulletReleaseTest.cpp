/*
 * Checks what takes a bullet out of play: the arena's edges, a touch on the hero, a sweep of the
 * registry, or the auto-release time of the shot that fired it. Each test fires through the
 * fixture or a VlyLinearShot, steps the clock to just before the expected moment and then past it,
 * and asks live whether the bullet is still out. Released bullets stay in the pool, so a reference
 * to one can still be read and may turn up again as the next bullet fired. That reuse is why a
 * timer must belong to one flight and not to the bullet object.
 */
#include "BulletScene.h"

#include "battle/bullets/ArenaBorders.h"
#include "battle/bullets/VlyLinearShot.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"

#include <string>

namespace {

using bullet_test::BulletScene;
using bullet_test::kArenaBullet;
using bullet_test::kBullet;

// Stands in for a level. The fields are public and are read at each call, so a test can move a
// border while bullets are flying.
class Borders final : public engine::Component, public IArenaBorders {
public:
    float left = -3.f;
    float right = 4.f;
    float borderLeft() const override { return left; }
    float borderRight() const override { return right; }
};

struct ExitCase {
    const char* name;
    engine::Vec3 start;
    float angle;
    int framesInside;  // steps it survives before the one that takes it out
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ArenaExit : public BulletScene, public ::testing::WithParamInterface<ExitCase> {
protected:
    void SetUp() override {
        // The edges for these cases are x -3 and 4 from the fields above, together with the fixed
        // height limits of 6 and -6.
        auto& borders = engine::Object::create("level").addComponent<Borders>();
        ArenaBorders::set(borders, borders);
    }
};

// Speed 5 covers 0.1 a step.
TEST_P(ArenaExit, BulletReturnsToThePoolAtTheEndOfTheStepThatTakesItOut) {
    const auto& c = GetParam();
    VlyBullet& b = shoot(5.f, c.angle, kArenaBullet, c.start);
    frames(c.framesInside);
    EXPECT_TRUE(live(b));
    frames(1);
    EXPECT_FALSE(live(b));
    EXPECT_EQ(VlyBulletManager::instance().liveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bullets, ArenaExit,
                         ::testing::Values(ExitCase{"PastTheLeftBorder", {-2.95f, 0.f, 0.f}, 90.f, 0},
                                           ExitCase{"PastTheRightBorder", {3.55f, 0.f, 0.f}, 270.f, 4},
                                           ExitCase{"AboveSix", {0.f, 5.55f, 0.f}, 0.f, 4},
                                           ExitCase{"AboveSixInsideTheSides", {3.9f, 5.95f, 0.f}, 0.f, 0},
                                           ExitCase{"BelowMinusSix", {0.f, -5.75f, 0.f}, 180.f, 2}),
                         [](const ::testing::TestParamInfo<ExitCase>& tp) { return std::string(tp.param.name); });

TEST_F(ArenaExit, BordersMovedBetweenStepsHoldFromTheNextStep) {
    auto& level = engine::Object::create("level2").addComponent<Borders>();
    // This replaces the borders set by SetUp. The bullet stands still at x 2, so only the right
    // border moving from 4 to 1 can take it out.
    ArenaBorders::set(level, level);
    VlyBullet& b = shoot(0.f, 0.f, kArenaBullet, {2.f, 0.f, 0.f});
    frames(2);
    EXPECT_TRUE(live(b));
    level.right = 1.f;
    frames(1);
    EXPECT_FALSE(live(b));
}

// Under a parent that is not an unmoved root the test reads the world position.
TEST_F(ArenaExit, BulletUnderAMovedParentIsTestedWhereItIsInTheWorld) {
    VlyBullet& inside = shoot(0.f, 0.f, kArenaBullet, {0.f, 0.f, 0.f});
    engine::Object& carrier = engine::Object::create("carrier");
    carrier.transform().setPosition({3.5f, 0.f, 0.f});
    VlyBullet& carried = take(kArenaBullet);
    carried.transform().setParent(&carrier.transform(), false);
    // The local x of 1 is well inside the borders, so a test on local positions would wrongly keep
    // this bullet.
    carried.transform().setLocalPosition({1.f, 0.f, 0.f});
    carried.Shot({.speed = 0.f, .angle = 0.f});
    frames(1);
    EXPECT_TRUE(live(inside));
    EXPECT_FALSE(live(carried)) << "at x 4.5, past the right border at 4";
}

class Release : public BulletScene {};

TEST_F(Release, ContactRuleDecidesWhatATouchDoes) {
    engine::Object& wall = engine::Object::create("wall");
    // At speed 5 the bullet is at y 1.5 after 0.3 s, past the untagged wall at 1. By 0.42 s it is
    // at 2.1 and has met the hero's box, which spans 1.9 to 2.1.
    wall.transform().setPosition({0.f, 1.f, 0.f});
    wall.addComponent<engine::BoxCollider2D>(engine::Vec2{4.f, 0.2f});
    engine::Object& hero = engine::Object::create("hero");
    hero.setTag("Player");
    hero.transform().setPosition({0.f, 2.f, 0.f});
    hero.addComponent<engine::BoxCollider2D>(engine::Vec2{4.f, 0.2f});
    // The cast holds only while the kArenaBullet template builds an ArenaBullet, whose hit count
    // is read below.
    auto& b = static_cast<bullet_test::ArenaBullet&>(shoot(5.f, 0.f, kArenaBullet));

    seconds(0.3f);
    EXPECT_TRUE(live(b)) << "the wall is no hero";
    seconds(0.12f);

    EXPECT_FALSE(live(b));
    EXPECT_EQ(b.hits, 1);
    EXPECT_EQ(VlyBulletManager::instance().liveCount(), 0u);
}

TEST_F(Release, WithoutALevelTheBordersAreTenEitherSide) {
    // One step leads to 9.95, still inside 10, and the second to 10.05. The last call steps once
    // more than needed.
    VlyBullet& b = shoot(5.f, 270.f, kArenaBullet, {9.85f, 0.f, 0.f});
    frames(1);
    EXPECT_TRUE(live(b));
    frames(2);
    EXPECT_FALSE(live(b));
}

TEST_F(Release, BordersOfAGoneLevelReadAsTheDefaults) {
    {
        engine::Object& level = engine::Object::create("level");
        auto& borders = level.addComponent<Borders>();
        ArenaBorders::set(borders, borders);
        EXPECT_FLOAT_EQ(ArenaBorders::left(), -3.f);
        engine::Object::destroy(&level);
    }
    // The destruction requested above is carried out in this frame, and only then must the borders
    // fall back to their defaults.
    frames(1);
    EXPECT_FLOAT_EQ(ArenaBorders::left(), ArenaBorders::kDefaultLeft);
    EXPECT_FLOAT_EQ(ArenaBorders::right(), ArenaBorders::kDefaultRight);
}

TEST_F(Release, PlainBulletsHaveNoArenaRule) {
    // Five steps carry it to y 6.4, above the height at which an arena bullet would be released.
    VlyBullet& b = shoot(5.f, 0.f, kBullet, {0.f, 5.9f, 0.f});
    frames(5);
    EXPECT_TRUE(live(b));
}

TEST_F(Release, EveryBulletReturnsWhenABattleStarts) {
    VlyBullet& a = shoot(1.f, 0.f);
    // The two bullets come from different templates, since the sweep goes by the registry and not
    // by one pool list.
    VlyBullet& b = shoot(1.f, 90.f, kArenaBullet);
    VlyBulletManager::instance().RemoveAllBulletAppear();
    EXPECT_FALSE(live(a));
    EXPECT_FALSE(live(b));
    EXPECT_EQ(VlyObjectPool::instance().GetActiveBulletsCount(), 0);
}

// One straight shot of a single bullet, with the shot's auto-release settings.
class AutoRelease : public BulletScene {
protected:
    VlyLinearShot& makeShot(bool on, float time) {
        auto& shot = engine::Object::create("shot").addComponent<VlyLinearShot>();
        shot.m_bulletPrefab = kBullet;
        shot.m_bulletNum = 1;
        shot.m_useAutoRelease = on;
        shot.m_autoReleaseTime = time;
        return shot;
    }
    VlyBullet& fire(VlyLinearShot& shot) {
        shot.Shoot();
        // Takes the last entry of the active list as the bullet just fired. The list must not be
        // empty, so this helper cannot be used when the shot releases its bullet during Shoot.
        return *VlyObjectPool::instance().GetActiveBulletsList(kBullet).back();
    }
};

TEST_F(AutoRelease, ReleasesAfterItsTimeOnTheBulletClock) {
    VlyBullet& b = fire(makeShot(true, 0.5f));
    // The checks at 0.46 s and 0.56 s lie either side of the 0.5 s limit and leave room for the
    // timer to be late by a step or two.
    seconds(0.46f);
    EXPECT_TRUE(live(b));
    seconds(0.1f);
    EXPECT_FALSE(live(b));
}

TEST_F(AutoRelease, TimeZeroReleasesAtTheFirstCheckBeforeAnyMove) {
    VlyLinearShot& shot = makeShot(true, 0.f);
    // The bullet is gone before Shoot returns, so the test calls Shoot directly and looks only at
    // the count.
    shot.Shoot();
    EXPECT_EQ(VlyObjectPool::instance().GetActiveBulletsCount(), 0);
}

TEST_F(AutoRelease, OffOrNegativeNeverReleases) {
    // The first shot has a short time but its switch is off, and the second is switched on with a
    // time below zero. Two seconds are far past the 0.1 s that would have applied.
    VlyBullet& off = fire(makeShot(false, 0.1f));
    VlyBullet& negative = fire(makeShot(true, -1.f));
    seconds(2.f);
    EXPECT_TRUE(live(off));
    EXPECT_TRUE(live(negative));
}

TEST_F(AutoRelease, ReadsTheShotsTimeAtEveryCheck) {
    VlyLinearShot& shot = makeShot(true, 5.f);
    VlyBullet& b = fire(shot);
    seconds(0.2f);
    // The limit drops from 5 s to 0.3 s in mid-flight, and the bullet is gone by 0.4 s. A time
    // copied when firing would have kept it alive.
    shot.m_autoReleaseTime = 0.3f;
    seconds(0.2f);
    EXPECT_FALSE(live(b));
}

TEST_F(AutoRelease, OutlivesItsShot) {
    VlyLinearShot& shot = makeShot(true, 0.5f);
    VlyBullet& b = fire(shot);
    // The shot is switched off and destroyed at once, yet its bullet must still be released after
    // 0.5 s. The timer therefore cannot depend on the shot being there to run it or to supply the
    // time.
    shot.object().setActive(false);
    engine::Object::destroy(&shot.object());
    seconds(0.6f);
    EXPECT_FALSE(live(b));
}

TEST_F(AutoRelease, ReusedBulletIsNotReleasedByItsPreviousLifesTimer) {
    VlyBullet& b = fire(makeShot(true, 1.f));
    seconds(0.4f);
    // Its contact rule takes it back, and another shooter fires it again at once.
    VlyObjectPool::instance().ReleaseBullet(&b, false);
    VlyBullet& again = fire(makeShot(false, 0.f));
    // If the pool handed out another bullet, the old timer could not touch it and the test would
    // prove nothing.
    ASSERT_EQ(&again, &b);

    // The old timer would fall due 0.6 s into the second flight, so this runs well past it. The
    // second shot has auto-release off and adds no timer of its own.
    seconds(1.f);

    EXPECT_TRUE(live(b));
}

TEST_F(AutoRelease, ReusedBulletKeepsItsOwnNewTimer) {
    VlyBullet& b = fire(makeShot(true, 1.f));
    seconds(0.4f);
    VlyObjectPool::instance().ReleaseBullet(&b, false);
    VlyBullet& again = fire(makeShot(true, 1.f));
    ASSERT_EQ(&again, &b);
    // This is 1.2 s after the first shot but only 0.8 s into the second flight. The new timer is
    // due at 1 s of that flight, and the last step of the test ends at 1.1 s.
    seconds(0.8f);
    EXPECT_TRUE(live(b)) << "the first timer would have fired at 1 s";
    seconds(0.3f);
    EXPECT_FALSE(live(b));
}

TEST_F(AutoRelease, HoldsWhileTheGameIsPaused) {
    VlyBullet& b = fire(makeShot(true, 0.3f));
    seconds(0.1f);
    engine::Time::setTimeScale(0.f);
    // A hundred frames at scale 0 would be 2 s of play, yet none of it counts towards the 0.3 s.
    // With the scale back at 1, the 0.1 s already flown and another 0.3 s pass the limit.
    frames(100);
    EXPECT_TRUE(live(b));
    engine::Time::setTimeScale(1.f);
    seconds(0.3f);
    EXPECT_FALSE(live(b));
}

} // namespace
