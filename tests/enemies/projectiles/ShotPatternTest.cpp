/*
 * Fires the circle, straight and spread patterns and checks how many bullets leave, at which
 * angles and with what damage. Each pattern is set up from an EnemyShotDef, fired with Shoot() and
 * judged by the bullets that the pool lists as active. The remaining tests take bullets straight
 * from the templates or the pool to check their layer and what happens when they touch something
 * tagged as the player. In bullet angles 90 is left and 270 is right.
 */
#include "ShotWorld.h"

#include "battle/bullets/VlyTimer.h"
#include "enemies/projectiles/EnemyBulletTemplates.h"
#include "enemies/projectiles/VlyCircleEnemyShoot.h"
#include "enemies/projectiles/VlyLinearFacingEnemyShoot.h"
#include "enemies/projectiles/VlySpreadNwayEnemyShoot.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "foundation/core/enums/GameConst.h"

#include <cmath>
#include <string>

namespace enemy_test {
namespace {

using Shots = ShotWorld;

struct CircleCase {
    int bulletNum;
    float angle;
    std::vector<float> angles;
};

TEST_F(Shots, CircleShotLeavesAGapOfFourDirections) {
    // Directions are spaced 360 / bulletNum apart, and numbers 0, 1, 6 and 7 are left out. Eight
    // bullets step by 45 and keep 2 to 5, which is 90 to 225; ten step by 36 and also keep 8 and
    // 9, at 288 and 324. One or two bullets fall wholly in the gap. The angle setting is added to
    // each direction.
    const CircleCase cases[] = {
        {8, 0.f, {90.f, 135.f, 180.f, 225.f}},
        {8, 10.f, {100.f, 145.f, 190.f, 235.f}},
        {1, 0.f, {}},
        {2, 0.f, {}},
        {10, 0.f, {72.f, 108.f, 144.f, 180.f, 288.f, 324.f}},
    };
    AbsEnemyController& shooter = Spawn(kTinySpider, {3.f, 0.f, 0.f});
    for (const CircleCase& c : cases) {
        SCOPED_TRACE(c.bulletNum);
        // Bullets left from the previous case would otherwise be counted with this one's.
        ReleaseAll(kBatWaveBullet);
        auto& shot = AddShot<VlyCircleEnemyShoot>(shooter, {.bulletPrefab = kBatWaveBullet, .bulletNum = c.bulletNum,
                                                            .bulletSpeed = 2.f, .angle = c.angle});
        // The handlers below hold references to these loop locals, so a shot must not fire again
        // once its own case is over.
        int fired = 0;
        int finished = 0;
        shot.m_shotFiredCallbackEvents.add(&shot, [&] { ++fired; });
        shot.m_shotFinishedCallbackEvents.add(&shot, [&] { ++finished; });
        shot.Shoot();
        const std::vector<float> angles = Angles(kBatWaveBullet);
        ASSERT_EQ(angles.size(), c.angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 1e-3f);
        // Both events come once per Shoot(), even when the gap swallows all the bullets.
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(finished, 1);
        for (VlyBullet* b : Live(kBatWaveBullet)) {
            EXPECT_EQ(b->damage, static_cast<float>(shooter.enemyParameter->Damage()));
            EXPECT_FLOAT_EQ(b->m_speed, 2.f);
        }
    }
}

// Only the hero and the ground hear an enemy bullet; the battle leaves out the "EnemyAttack"
// layer's pairs with the enemies and the pickups.
TEST_F(Shots, EveryEnemyBulletStandsOnTheEnemyAttackLayer) {
    const int attack = engine::Layers::define(GameConst::GameLayer::ENEMY_ATTACK);
    ASSERT_GE(attack, 0);
    for (const char* path : {kBatWaveBullet, kSpiderVenomBullet, kWormSpitBullet, kArrowBullet}) {
        engine::Object* bullet = engine::Templates::instantiate(path);
        ASSERT_NE(bullet, nullptr) << path;
        EXPECT_EQ(bullet->layer(), attack) << path;
        // These bullets were made straight from the template and not taken from the pool, so the
        // test destroys them itself.
        engine::Object::destroy(bullet);
    }
}

TEST_F(Shots, CircleShotWithoutSpeedWarnsAndFiresNothing) {
    AbsEnemyController& shooter = Spawn(kTinySpider, {3.f, 0.f, 0.f});
    auto& shot = AddShot<VlyCircleEnemyShoot>(shooter, {.bulletPrefab = kBatWaveBullet, .bulletNum = 8, .bulletSpeed = 0.f});
    // The capture must be open before Shoot(), since the warning is written during that call.
    engine::LogCapture capture;
    shot.Shoot();
    EXPECT_TRUE(Live(kBatWaveBullet).empty());
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "Cannot shot because BulletNum or BulletSpeed is not set."));
}

struct FacingCase {
    const char* name;
    bool worm;
    int facing;
    float angle;
};

TEST_F(Shots, StraightShotsFollowTheFacingAtHalfDamage) {
    // The worm's angles lean 5 degrees off the horizontal and mirror each other: 265 = 360 - 95.
    const FacingCase cases[] = {
        {"spider right", false, 1, 270.f},
        {"spider left", false, -1, 90.f},
        {"worm right", true, 1, 265.f},
        {"worm left", true, -1, 95.f},
    };
    AbsEnemyController& shooter = Spawn(kTinySpider, {3.f, 0.f, 0.f});
    for (const FacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReleaseAll(kSpiderVenomBullet);
        const EnemyShotDef def{.bulletPrefab = kSpiderVenomBullet, .bulletNum = 3, .bulletSpeed = 3.f, .betweenDelay = 0.1f};
        // The cast to the shared base lets one reference name either kind of shot.
        VlyLinearFacingEnemyShoot& shot = c.worm ? static_cast<VlyLinearFacingEnemyShoot&>(AddShot<VlyLinearGiantWormShoot>(shooter, def))
                                                 : AddShot<VlyLinearGiantSpiderShoot>(shooter, def);
        Face(shooter, c.facing);
        shot.Shoot();
        EXPECT_EQ(Live(kSpiderVenomBullet).size(), 1u);
        // Turning the shooter in mid-stream must change nothing: all three bullets keep the angle
        // from the facing at the first Shoot().
        Face(shooter, -c.facing);
        shot.Shoot(); // ignored while the stream runs, facing and all
        // The launches fall at 0, 0.1 and 0.2 seconds, so 0.25 covers the stream. Exactly three
        // live bullets also show that the second Shoot() added none.
        seconds(0.25f);
        const std::vector<VlyBullet*> live = Live(kSpiderVenomBullet);
        ASSERT_EQ(live.size(), 3u);
        for (VlyBullet* b : live) {
            EXPECT_FLOAT_EQ(b->m_angle, c.angle);
            EXPECT_EQ(b->damage, static_cast<float>(shooter.enemyParameter->Damage() / 2));
        }
    }
}

TEST_F(Shots, SpreadShotAimsItsCentreAtTheHero) {
    AbsEnemyController& shooter = Spawn(kTinySpider, {4.f, 0.f, 0.f});
    auto& shot = AddShot<VlySpreadNwayEnemyShoot>(shooter, {.bulletPrefab = kBatWaveBullet, .bulletNum = 6, .bulletSpeed = 3.f});
    shot.m_wayNum = 3;
    shot.m_betweenAngle = 15.f;
    // The test never sets a target; by now the shot has already taken the hero's object as its
    // own.
    EXPECT_EQ(shot.m_targetTransform.get(), &hero->object());
    shot.Shoot();
    // Six bullets over three ways make two full fans, both out before any frame runs. Sorted, the
    // angles come in pairs, so indices 0, 2 and 5 sample each way once.
    const std::vector<float> angles = Angles(kBatWaveBullet);
    ASSERT_EQ(angles.size(), 6u);
    // Hero straight to the left (bullet angle -270), the fan 15 degrees either side.
    EXPECT_NEAR(angles[0], -285.f, 1e-2f);
    EXPECT_NEAR(angles[2], -270.f, 1e-2f);
    EXPECT_NEAR(angles[5], -255.f, 1e-2f);
    for (VlyBullet* b : Live(kBatWaveBullet)) EXPECT_EQ(b->damage, static_cast<float>(shooter.enemyParameter->Damage()));
}

TEST_F(Shots, AnEnemyBulletPassesItsWholeDamageToTheHeroAndEnds) {
    VlyBullet* bullet = VlyObjectPool::instance().GetBullet(kSpiderVenomBullet, {2.f, 0.6f, 0.f}, {});
    ASSERT_NE(bullet, nullptr);
    // The fraction is cut off and not rounded: 12.9 reaches the hero as 12.
    bullet->damage = 12.9f;
    bullet->Shot({.speed = 4.f, .angle = 90.f});
    ASSERT_TRUE(until([&] { return hero->hits > 0; }, 2.f));
    EXPECT_EQ(hero->damageTaken, 12);
    EXPECT_FALSE(bullet->object().activeInHierarchy());
}

TEST_F(Shots, APlayerWithoutHealthIsLoggedAndTheBulletStillEnds) {
    engine::Object& decoy = engine::Object::create("Decoy");
    // The tag and the collider are what make the bullet treat this object as a player, while it
    // carries no health component. It stands at y = 4 so that the bullet flies well clear of the
    // real hero.
    decoy.setTag("Player");
    decoy.transform().setPosition({0.f, 4.f, 0.f});
    decoy.addComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 0.6f}, engine::Vec2{});
    VlyBullet* bullet = VlyObjectPool::instance().GetBullet(kSpiderVenomBullet, {2.f, 4.f, 0.f}, {});
    bullet->damage = 5.f;
    bullet->Shot({.speed = 4.f, .angle = 90.f});
    engine::LogCapture capture;
    ASSERT_TRUE(until([&] { return !bullet->object().activeInHierarchy(); }, 2.f));
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "has no health"));
    EXPECT_EQ(hero->hits, 0);
}

} // namespace
} // namespace enemy_test
