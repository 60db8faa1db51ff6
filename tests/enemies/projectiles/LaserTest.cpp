/*
 * Checks a beam that runs from an eye to the ground and hurts the hero it touches. The first test
 * feeds angles straight to the sweep calculation. The others build a laser, aim it by turning the
 * eye, arm it with Init and let frames run, then read the drawn line, the burn's place and the
 * hero's hits. Without Init the beam does no harm, and switching the object off takes that arming
 * away.
 */
#include "ShotWorld.h"

#include "enemies/projectiles/Lazer.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"

#include <cmath>

namespace enemy_test {
namespace {

struct SweepCase {
    float z;
    int direction;
    bool reaches;
    float a; // the sweep angle, degrees
};

// Shooting right, the sweep angle is 285 - z; shooting left it is z - 75. So z = 255 sweeps 30
// degrees and, from an eye 4 up at x = 1, lands at 1 + 4 * tan(30) = 3.31. A sweep of 85 still
// reaches the ground, and 87.5 counts as a miss.
TEST(LaserSweep, TheEyesAngleSetsWhereTheRayMeetsTheGround) {
    const SweepCase cases[] = {
        {285.f, 1, true, 0.f},   {255.f, 1, true, 30.f}, {200.f, 1, true, 85.f},
        {197.5f, 1, false, 0.f}, {150.f, 1, false, 0.f}, {75.f, -1, true, 0.f},
        {105.f, -1, true, 30.f}, {160.f, -1, true, 85.f}, {162.5f, -1, false, 0.f},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.z);
        float x = -99.f;
        ASSERT_EQ(Lazer::SweepX(c.z, 1.f, 4.f, c.direction, x), c.reaches);
        if (!c.reaches) continue;
        const float reach = std::tan(c.a * 3.1415927f / 180.f) * 4.f;
        EXPECT_NEAR(x, 1.f + static_cast<float>(c.direction) * reach, 1e-3f);
    }
}

// A laser on its own object 3 units up, its eye there too, aimed by the eye's turn.
class Laser : public EnemyWorld {
public:
    Laser() {
        engine::Object& o = engine::Object::create("Laser");
        o.transform().setPosition({0.f, 3.f, 0.f});
        laser = &o.addComponent<Lazer>();
        line = &o.addComponent<engine::LineRenderer>();
        laser->lineRen = line;
        eye = &engine::Object::create("Eye");
        eye->transform().setPosition({0.f, 3.f, 0.f});
        laser->tranEye = eye;
        ground = &engine::Object::create("Burn");
        laser->effectGround = ground;
        AimAt(2.f);
    }
    // Turns the eye so that the ray meets the ground at x (shooting right).
    void AimAt(float x) {
        // Inverts the sweep for an eye 3 units above the ground: x = 2 needs atan(2 / 3) = 33.7
        // degrees, a turn of 251.3. The 3 must match the eye's height set in the constructor.
        const float a = std::atan(x / 3.f) * 180.f / 3.1415927f;
        eye->transform().setEulerAngles({0.f, 0.f, 285.f - a});
    }

    Lazer* laser = nullptr;
    engine::LineRenderer* line = nullptr;
    engine::Object* eye = nullptr;
    engine::Object* ground = nullptr;
};

TEST_F(Laser, DrawsFromTheEyeToTheGroundAndMovesTheBurn) {
    laser->Init(15, 4.f);
    frames(1);
    ASSERT_EQ(line->positions.size(), 2u);
    EXPECT_NEAR(line->positions[1].x, 2.f, 1e-3f);
    EXPECT_NEAR(line->positions[1].y, 0.f, 1e-3f);
    EXPECT_NEAR(ground->transform().position().x, 2.f, 1e-3f);
    // Past the sweep limit the ray stays where it was.
    eye->transform().setEulerAngles({0.f, 0.f, 190.f});
    // A turn of 190 would be a sweep of 95 degrees, which never meets the ground.
    frames(1);
    EXPECT_NEAR(line->positions[1].x, 2.f, 1e-3f);
}

TEST_F(Laser, HurtsAtOnceThenEveryRateOfUnbrokenContactAndAgainAtOnceAfterAGap) {
    hero->transform().setPosition({2.f, 0.f, 0.f});
    laser->Init(15, 4.f);
    frames(1);
    EXPECT_EQ(hero->hits, 1);
    EXPECT_EQ(hero->damageTaken, 15);
    // With a rate of 4 seconds the second hit is not due at 3.9 but has come by 4.1.
    seconds(3.9f);
    EXPECT_EQ(hero->hits, 1);
    seconds(0.2f);
    EXPECT_EQ(hero->hits, 2);
    AimAt(6.f); // the hero steps out of the ray
    frames(3);
    AimAt(2.f);
    // The third hit comes in the first frame back in the ray, long before another 4 seconds are
    // up, because the break in contact restarted the count.
    frames(1);
    EXPECT_EQ(hero->hits, 3);
}

TEST_F(Laser, DisablingItDisarmsIt) {
    hero->transform().setPosition({2.f, 0.f, 0.f});
    laser->Init(15, 4.f);
    laser->object().setActive(false);
    EXPECT_FALSE(laser->isInit);
    // Switching the object on again does not arm it: the hero stands in the ray for two frames
    // unhurt until someone calls Init again.
    laser->object().setActive(true);
    frames(2);
    EXPECT_EQ(hero->hits, 0);
}

TEST_F(Laser, ARayOnSomethingThatIsNoHeroIsLoggedAndHurtsNothing) {
    engine::Object& rock = engine::Object::create("Rock");
    laser->Init(15, 4.f);
    frames(1); // a frame's time, so the contact is due
    // Capturing starts just before the direct call, so the warning found must come from
    // EnemyHPMinus.
    engine::LogCapture capture;
    laser->EnemyHPMinus(rock);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "no hero"));
    EXPECT_EQ(hero->hits, 0);
}

} // namespace
} // namespace enemy_test
