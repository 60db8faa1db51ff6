/*
 * Fires arrows with VlyArcherShoot and checks their whole course, from the choice of target to the
 * flight past the curve's end. The shared path is to spawn an enemy, turn it, add the shot, call
 * Shoot() and read the newest arrow from the bullet pool. Tests that need the arrow to stay alive
 * lift the hero out of its way. The last three tests leave out the shooter and drive the curve,
 * the trajectory and the bullet picture directly.
 */
#include "ShotWorld.h"

#include "enemies/projectiles/Arrrow.h"
#include "enemies/projectiles/BulletDirection.h"
#include "enemies/projectiles/EnemyBulletTemplates.h"
#include "enemies/projectiles/VlyArcherShoot.h"
#include "engine/core/Log.h"

namespace enemy_test {
namespace {

using ArcherShots = ShotWorld;

// Takes the back of the pool's active list as the newest arrow, so it relies on that list being in
// launch order. It gives null when no bullet is live or when the last one is not an Arrrow.
Arrrow* LastArrow() {
    const std::vector<VlyBullet*> live = ShotWorld::Live(kArrowBullet);
    return live.empty() ? nullptr : dynamic_cast<Arrrow*>(live.back());
}

// World position of the first attack point, which is where the arrow's curve starts. The list must
// not be empty, because front() is called on it unchecked.
engine::Vec3 ShootPoint(AbsEnemyController& e) { return e.interfaceController->PositionAttack().front()->transform().position(); }

struct AimCase {
    const char* name;
    float archerX;
    int facing;     // +1 right, -1 left
    bool aims;      // at the hero, else 6 ahead
};

TEST_F(ArcherShots, ArrowsAimAtTheHeroOnlyWhenFacingItFromFarEnough) {
    const AimCase cases[] = {
        {"facing the hero 8 away", 8.f, -1, true},
        {"facing the hero 5 away", 5.f, -1, false},
        {"facing the hero 3 away", 3.f, -1, false},
        {"facing away 8 away", 8.f, 1, false},
        {"facing the hero from the left", -7.f, 1, true},
        {"facing away from the left", -7.f, -1, false},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the arrows of earlier cases, so that LastArrow() can find just the one fired
        // here.
        ReleaseAll(kArrowBullet);
        AbsEnemyController& archer = Spawn(kTinySpider, {c.archerX, 0.f, 0.f});
        Face(archer, c.facing);
        auto& shot = AddShot<VlyArcherShoot>(archer, {.bulletPrefab = kArrowBullet, .bulletNum = 1, .bulletSpeed = 4.f});
        shot.Shoot();
        Arrrow* arrow = LastArrow();
        ASSERT_NE(arrow, nullptr);
        const engine::Vec3 s = ShootPoint(archer);
        // An aimed arrow ends at the hero's x, which is 0. Any other ends 6 units ahead of the
        // shoot point: facing left from s.x = 5 that is 5 - 6 = -1, with the middle point at 5 - 3
        // = 2.
        const float endX = c.aims ? 0.f : s.x + 6.f * static_cast<float>(c.facing);
        const float midX = c.aims ? s.x * 0.5f : s.x + 3.f * static_cast<float>(c.facing);
        EXPECT_NEAR(arrow->posTarget.x, endX, 1e-4f);
        EXPECT_NEAR(arrow->posTarget.y, s.y, 1e-4f);
        EXPECT_FLOAT_EQ(arrow->posTarget.z, 0.f);
        EXPECT_NEAR(arrow->posMid.x, midX, 1e-4f);
        EXPECT_NEAR(arrow->posMid.y, s.y + shot.m_HighArrow, 1e-4f);
        EXPECT_FLOAT_EQ(arrow->posMid.z, 1.f);
        // Flight time is the horizontal run divided by the speed, so an unaimed arrow takes 6 / 4
        // = 1.5 seconds and the height of the curve plays no part.
        EXPECT_NEAR(arrow->timeMove, std::abs(endX - s.x) / 4.f, 1e-4f);
        EXPECT_EQ(arrow->damage, static_cast<float>(archer.enemyParameter->Damage()));
        // The archer takes a huge blow and two frames pass before the next case spawns its own.
        archer.TakeDamage(1000000, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, true);
        frames(2);
    }
}

TEST_F(ArcherShots, AnAimedArrowReachesTheHerosXThenKeepsDescending) {
    // The hero stands high, so the arrow passes beneath it.
    hero->transform().setPosition({0.f, 3.f, 0.f});
    AbsEnemyController& archer = Spawn(kTinySpider, {8.f, 0.f, 0.f});
    Face(archer, -1);
    auto& shot = AddShot<VlyArcherShoot>(archer, {.bulletPrefab = kArrowBullet, .bulletNum = 1, .bulletSpeed = 4.f});
    const engine::Vec3 s = ShootPoint(archer);
    shot.Shoot();
    Arrrow* arrow = LastArrow();
    ASSERT_NE(arrow, nullptr);
    // The run ends at x = 0, so |s.x| / 4 is the arrow's timeMove. The waits below cut it into
    // quarters.
    const float flight = std::abs(s.x) / 4.f;
    seconds(flight * 0.25f);
    // Rising toward the hero on the left: between 90 and 180 degrees from +x.
    EXPECT_GT(arrow->transform().localEulerAngles().z, 90.f);
    EXPECT_LT(arrow->transform().localEulerAngles().z, 180.f);
    seconds(flight * 0.25f);
    // Halfway, the middle point weighs 2 * 0.5 * 0.5 = 0.5, so the arrow stands half of
    // m_HighArrow above the shoot point.
    EXPECT_GT(arrow->transform().position().y, s.y + 0.4f); // the top of the curve
    seconds(flight * 0.25f);
    // In the second half it moves left and down, which the signed angle shows as a value between
    // -180 and -90.
    EXPECT_GT(arrow->transform().localEulerAngles().z, -180.f);
    EXPECT_LT(arrow->transform().localEulerAngles().z, -90.f);
    seconds(flight * 0.25f);
    EXPECT_NEAR(arrow->transform().position().x, 0.f, 0.15f);
    EXPECT_NEAR(arrow->transform().position().y, s.y, 0.1f);
    // The middle point lies at half the run, so x moves at a steady 4 units a second. Another 0.2
    // seconds carries the arrow about 0.8 past the hero's x while it goes on falling.
    seconds(0.2f);
    EXPECT_LT(arrow->transform().position().x, -0.1f);
    EXPECT_LT(arrow->transform().position().y, s.y);
}

TEST_F(ArcherShots, AnAimedArrowHitsAStandingHero) {
    AbsEnemyController& archer = Spawn(kTinySpider, {8.f, 0.f, 0.f});
    Face(archer, -1);
    auto& shot = AddShot<VlyArcherShoot>(archer, {.bulletPrefab = kArrowBullet, .bulletNum = 1, .bulletSpeed = 4.f});
    shot.Shoot();
    ASSERT_TRUE(until([&] { return hero->hits > 0; }, 3.f));
    EXPECT_EQ(hero->damageTaken, archer.enemyParameter->Damage());
    // The arrow has left the pool's active list by the time the hit is seen.
    EXPECT_TRUE(Live(kArrowBullet).empty());
}

TEST_F(ArcherShots, EachArrowOfAVolleyAimsWhereTheHeroIsAtItsOwnLaunch) {
    hero->transform().setPosition({0.f, 3.f, 0.f});
    AbsEnemyController& archer = Spawn(kTinySpider, {9.f, 0.f, 0.f});
    Face(archer, -1);
    auto& shot = AddShot<VlyArcherShoot>(archer, {.bulletPrefab = kArrowBullet, .bulletNum = 3, .bulletSpeed = 4.f, .betweenDelay = 0.1f});
    shot.Shoot();
    // The first arrow leaves inside Shoot() itself, before any time passes. The other two follow
    // at steps of betweenDelay.
    ASSERT_EQ(Live(kArrowBullet).size(), 1u);
    EXPECT_NEAR(LastArrow()->posTarget.x, 0.f, 1e-4f);
    shot.Shoot(); // ignored: the volley runs
    // The hero stays more than 5 away from the archer at x = 9, so the later arrows are aimed as
    // well.
    hero->transform().setPosition({1.f, 3.f, 0.f});
    seconds(0.1f);
    ASSERT_EQ(Live(kArrowBullet).size(), 2u);
    EXPECT_NEAR(LastArrow()->posTarget.x, 1.f, 1e-4f);
    hero->transform().setPosition({2.f, 3.f, 0.f});
    seconds(0.1f);
    ASSERT_EQ(Live(kArrowBullet).size(), 3u);
    EXPECT_NEAR(LastArrow()->posTarget.x, 2.f, 1e-4f);
    // Time for two more launches; the count staying at 3 shows that the second Shoot() was dropped
    // and not queued.
    seconds(0.2f);
    EXPECT_EQ(Live(kArrowBullet).size(), 3u);
}

TEST_F(ArcherShots, AVolleyStopsWithItsArcherAndTheNextSpawnShootsAgain) {
    hero->transform().setPosition({0.f, 3.f, 0.f});
    AbsEnemyController& archer = Spawn(kTinySpider, {9.f, 0.f, 0.f});
    Face(archer, -1);
    // The shot goes on the archer's own object here, unlike with AddShot, so that switching the
    // archer off reaches the shot too.
    auto& shot = AddEnemyShot<VlyArcherShoot>(archer.object(),
                                              {.bulletPrefab = kArrowBullet, .bulletNum = 3, .bulletSpeed = 4.f, .betweenDelay = 0.5f});
    shot.Init(&archer, 0);
    shot.Shoot();
    EXPECT_TRUE(shot.shooting());
    archer.object().setActive(false);
    EXPECT_FALSE(shot.shooting());
    archer.object().setActive(true);
    // The two arrows still due would have left 0.5 and 1.0 seconds after the first, so 1.2 seconds
    // would show them. The first arrow needs over 2 seconds for its flight and is still live.
    seconds(1.2f);
    EXPECT_EQ(Live(kArrowBullet).size(), 1u);
}

TEST(ArrowCurve, IsTheQuadraticBezierAndGoesOnPastItsEnd) {
    const engine::Vec3 p0{0.f, 0.f, 0.f}, p1{2.f, 2.f, 1.f}, p2{4.f, 0.f, 0.f};
    struct Point {
        float t;
        engine::Vec3 at;
    };
    // The parameter is not clamped at 1. At t = 1.5 the weights are 0.25, -1.5 and 2.25, so x =
    // -1.5 * 2 + 2.25 * 4 = 6 and y = -1.5 * 2 = -3.
    const Point points[] = {{0.f, p0}, {0.5f, {2.f, 1.f, 0.5f}}, {1.f, p2}, {1.5f, {6.f, -3.f, -1.5f}}};
    for (const Point& p : points) {
        const engine::Vec3 at = Arrrow::CalculateCubicBezierPoint(p.t, p0, p1, p2);
        EXPECT_NEAR(at.x, p.at.x, 1e-5f) << p.t;
        EXPECT_NEAR(at.y, p.at.y, 1e-5f) << p.t;
        EXPECT_NEAR(at.z, p.at.z, 1e-5f) << p.t;
    }
}

TEST_F(ArcherShots, AFlightWithoutHorizontalRunIsLoggedAndTakesASecond) {
    engine::Object& o = engine::Object::create("Arrow");
    auto& arrow = o.addComponent<Arrrow>();
    engine::LogCapture capture;
    // Start and end share x = 1, so there is no run to divide by the speed and the time falls back
    // to 1 second. The zero speed below falls back the same way, while a run of 8 at speed 4 gives
    // 2.
    arrow.SetTrajectory(4.f, {1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, {1.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(arrow.timeMove, 1.f);
    arrow.SetTrajectory(0.f, {1.f, 0.f, 0.f}, {2.f, 1.f, 0.f}, {3.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(arrow.timeMove, 1.f);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "arrow"));
    arrow.SetTrajectory(4.f, {1.f, 0.f, 0.f}, {2.f, 1.f, 0.f}, {9.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(arrow.timeMove, 2.f);
}

TEST_F(ArcherShots, BulletPicturesMirrorOnlyForLeftAndRight) {
    struct Case {
        BulletDirection::Direction dir;
        float scaleX;
    };
    engine::Object& o = engine::Object::create("Picture");
    o.transform().setEulerAngles({0.f, 0.f, 30.f});
    auto& picture = o.addComponent<BulletDirection>();
    // The order matters, because one picture goes through all the cases: UP must keep the -1 that
    // RIGHT set, and DOWW the 1 that LEFT set.
    const Case cases[] = {{BulletDirection::Direction::RIGHT, -1.f},
                          {BulletDirection::Direction::UP, -1.f},
                          {BulletDirection::Direction::LEFT, 1.f},
                          {BulletDirection::Direction::DOWW, 1.f}};
    for (const Case& c : cases) {
        picture.SetDirection(c.dir);
        EXPECT_FLOAT_EQ(o.transform().localScale().x, c.scaleX) << static_cast<int>(c.dir);
    }
    o.transform().setEulerAngles({0.f, 0.f, 120.f});
    // One frame is enough for the picture to undo the turn to 120 and return to the 30 degrees it
    // had when the component was added.
    frames(1);
    EXPECT_NEAR(o.transform().eulerAngles().z, 30.f, 1e-4f);
}

} // namespace
} // namespace enemy_test
