/*
 * Exercises the hunting crossbow turret, from the arithmetic that turns an aim angle into a gun
 * rotation and a facing, through the choice of a target, to the whole life of a pooled turret. The
 * fixture spawns the turret from the pool, gives it a skill made on the spot and counts its shots
 * through a callback on its wave shooter. The timed tests place the hero and the enemies first,
 * then start the turret, step the clock and compare the shot count with the time it took to leave.
 */
#include "RangedScene.h"

#include "foundation/core/helpers/SimplePool.h"
#include "heroes/ranged/DavevaShots.h"
#include "heroes/ranged/HuntingCrossbow.h"

#include <vector>

namespace {

using ranged_test::FakeEnemy;
using ranged_test::RangedScene;

TEST(CrossbowAim, GunRotationAndSideFollowTheAngle) {
    struct Case {
        float angle;
        float rotation;
        bool right;
    };
    engine::Runtime runtime;
    auto& turret = engine::Object::create("Turret").addComponent<HuntingCrossbow>();
    // The expected rotations fit -80 minus the angle when facing right and the angle plus 285 when
    // facing left, brought into 0 to 360: -45 gives -35, so 325, and -315 gives -30, so 330.
    for (Case c : {Case{-90.f, 10.f, true}, Case{-270.f, 15.f, false}, Case{-45.f, 325.f, true},
                   Case{-180.f, 105.f, false}, Case{-315.f, 330.f, false}}) {
        const HuntingCrossbow::Aim aim = turret.AimFor(c.angle);
        EXPECT_FLOAT_EQ(aim.gunRotation, c.rotation) << c.angle;
        EXPECT_EQ(aim.scale, c.right ? turret.DIRECTION_RIGHT : turret.DIRECTION_LEFT) << c.angle;
    }
}

TEST(CrossbowAim, TheBoltLeavesAlongTheGun) {
    // Unflipped the gun points left of its rotation by 75 degrees; flipped, mirrored.
    EXPECT_FLOAT_EQ(VlyLinearSkill6DavevaShoot::AngleForGun(15.f, 1.f), 90.f);
    // 10 plus 75 is 85, mirrored to -85 and expected as 275, so the result has to be wrapped into
    // a positive turn.
    EXPECT_FLOAT_EQ(VlyLinearSkill6DavevaShoot::AngleForGun(10.f, -1.f), 275.f);
}

class Crossbow : public RangedScene {
protected:
    HuntingCrossbow& turret(float duration, engine::Vec3 at = {}) {
        auto& t = *SimplePool::Spawn<HuntingCrossbow>(RangedTemplates::kCrossbow, at, 0.f, true);
        t.idSkill = 999; // not in the database: the test's own skill stays
        t.skillConfig = Skill{};
        t.skillConfig.ID = 999;
        t.skillConfig.Duration = duration;
        fired = 0;
        // The pool can hand back a turret that still holds this fixture's callback from an earlier
        // spawn. Removing it first keeps a single registration; with two, each shot would count
        // twice.
        t.waveShoot->m_shotFiredCallbackEvents.remove(this);
        t.waveShoot->m_shotFiredCallbackEvents.add(this, [this] { ++fired; });
        t.Init();
        return t;
    }
    static bool live(const HuntingCrossbow& t) { return t.object().activeInHierarchy(); }
    // Seconds until the turret is back in its pool, at most `limit`.
    float untilGone(const HuntingCrossbow& t, float limit) {
        // The limit ends the loop for a turret that never leaves, so the expectation below fails
        // instead of the test hanging.
        int n = 0;
        while (live(t) && n * engine::Time::kFixedDeltaTime < limit) {
            frames(1);
            ++n;
        }
        EXPECT_FALSE(live(t));
        return static_cast<float>(n) * engine::Time::kFixedDeltaTime;
    }
    int fired = 0;
};

TEST_F(Crossbow, TargetsTheNearestEnemyOfTheWaveInRange) {
    struct Case {
        const char* name;
        std::vector<engine::Vec3> enemies;
        int expected; // index, -1 for none
    };
    // The 3D case has distances 5 and 4.5, so the second enemy wins, though by x alone the first
    // would. 99.9 is reachable and exactly 100 is not, so the range excludes its bound.
    const Case cases[] = {
        {"nearest wins", {{5.f, 0.f, 0.f}, {-3.f, 0.f, 0.f}, {8.f, 1.f, 0.f}}, 1},
        {"a tie goes to the earlier", {{4.f, 0.f, 0.f}, {-4.f, 0.f, 0.f}}, 0},
        {"in 3D", {{3.f, 0.f, 4.f}, {4.5f, 0.f, 0.f}}, 1},
        {"just in range", {{99.9f, 0.f, 0.f}}, 0},
        {"out of range", {{100.f, 0.f, 0.f}, {0.f, -150.f, 0.f}}, -1},
        {"an empty wave", {}, -1},
    };
    for (const Case& c : cases) {
        wave->listEnemy.clear();
        level->currentWave = wave;
        std::vector<FakeEnemy*> made;
        for (engine::Vec3 at : c.enemies) made.push_back(&enemy(at));
        auto& t = engine::Object::create("Turret").addComponent<HuntingCrossbow>();
        engine::Object* target = t.GetTargetEnemy();
        EXPECT_EQ(target, c.expected < 0 ? nullptr : &made[static_cast<std::size_t>(c.expected)]->object()) << c.name;
        for (FakeEnemy* e : made) engine::Object::destroy(&e->object());
        engine::Object::destroy(&t.object());
        frames(1);
    }
}

TEST_F(Crossbow, FindsNoTargetBeforeTheFirstWave) {
    enemy({2.f, 0.f, 0.f}, false);
    auto& t = engine::Object::create("Turret").addComponent<HuntingCrossbow>();
    EXPECT_EQ(t.GetTargetEnemy(), nullptr);
}

TEST_F(Crossbow, ATargetDestroyedMidAimGivesWayToTheNext) {
    hero();
    FakeEnemy& near = enemy({2.f, 0.f, 0.f});
    FakeEnemy& far = enemy({-6.f, 0.f, 0.f});
    HuntingCrossbow& t = turret(4.f);
    frames(1);
    EXPECT_EQ(t.mTransTarget.get(), &near.object());
    EXPECT_EQ(t.object().transform().localScale(), t.DIRECTION_RIGHT);
    engine::Object::destroy(&near.object());
    frames(2);
    EXPECT_EQ(t.mTransTarget.get(), &far.object());
    EXPECT_EQ(t.object().transform().localScale(), t.DIRECTION_LEFT);
    engine::Object::destroy(&far.object());
    frames(2);
    EXPECT_EQ(t.mTransTarget.get(), nullptr);
    // These two seconds carry the turret past its first second, when a shot would be due, so a
    // zero count is down to the missing target.
    seconds(2.f);
    EXPECT_EQ(fired, 0) << "nothing left to shoot at";
}

TEST_F(Crossbow, ShootsEveryFifthOfASecondForItsDurationThenLeaves) {
    hero();
    enemy({3.f, 0.f, 0.f});
    HuntingCrossbow& t = turret(4.f);
    seconds(0.95f);
    EXPECT_EQ(fired, 0) << "it is still appearing";
    seconds(0.1f);
    EXPECT_EQ(fired, 1);
    // Each wait ends on the first frame at or past its time, so the run may take a frame longer
    // per shot than its nominal 1 + 4 + 0.4 s; the count does not drift.
    const float gone = 1.05f + untilGone(t, 10.f);
    // One shot per 0.2 s over a duration of 4 s makes 4 / 0.2 = 20.
    EXPECT_EQ(fired, 20);
    EXPECT_GE(gone, 5.4f);
    EXPECT_LT(gone, 6.f);
}

TEST_F(Crossbow, WithoutAnEnemyInReachItCountsItsTimeAndFiresNothing) {
    hero();
    enemy({150.f, 0.f, 0.f});
    HuntingCrossbow& t = turret(2.f);
    const float gone = untilGone(t, 10.f);
    EXPECT_EQ(fired, 0);
    // Same sum as for a firing turret: 1 s to appear, the 2 s duration and 0.4 s to leave.
    EXPECT_GE(gone, 3.4f);
    EXPECT_LT(gone, 3.8f);
}

TEST_F(Crossbow, PutAwayMidWayItStartsAfreshAtItsNextSpawn) {
    hero();
    enemy({3.f, 0.f, 0.f});
    HuntingCrossbow& first = turret(4.f);
    seconds(2.f);
    ASSERT_GT(fired, 0);
    SimplePool::Despawn(&first.object());
    frames(1);
    HuntingCrossbow& again = turret(4.f);
    // Only the same object can show whether the interrupted run left anything behind; a different
    // one would pass without proving it.
    ASSERT_EQ(&again, &first);
    EXPECT_FALSE(again.waveShoot->shooting());
    untilGone(again, 10.f);
    EXPECT_EQ(fired, 20);
}

} // namespace
