/*
 * Runs coins and damage numbers through a small world and checks where they end up. The fixture
 * builds the ground, a LevelController and a PoolObjectManager, and points the pool at two
 * templates it registers itself. A test asks the pool to spawn, steps the runtime by fixed steps,
 * then finds the results by component type. The last test needs no fixture and checks how a list
 * of effects becomes a dictionary.
 */
#include "battle/pickups/BaseObjectPhysics.h"
#include "battle/pickups/Coin.h"
#include "battle/pickups/PoolObjectManager.h"
#include "battle/pickups/TextDamage.h"
#include "battle/world/LevelController.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kCoin = "Test/Coin";
constexpr const char* kNumber = "Test/Number";
constexpr float kGroundTop = -1.f;

class Pickups : public ::testing::Test {
protected:
    // The runtime member is built before this body runs, so the objects created here already have
    // a world to live in.
    Pickups() {
        engine::Application::setTargetFrameRate(50);
        engine::Templates::add(kCoin, [](engine::Object& root) {
            auto& box = root.addComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 0.6f});
            box.setTrigger(true);
            auto& physics = root.addComponent<BaseObjectPhysics>();
            physics.gravity = -10.f;
            root.addComponent<Coin>();
        });
        engine::Templates::add(kNumber, [](engine::Object& root) {
            root.addComponent<engine::TextMesh>();
            root.addComponent<TextDamage>();
        });
        engine::Object& ground = engine::Object::create("Ground");
        ground.setLayer(engine::Layers::define("Ground"));
        // The box is 2 high and centred one unit below kGroundTop, so it spans y -3 to -1 and x
        // -20 to 20.
        ground.transform().setPosition({0.f, kGroundTop - 1.f, 0.f});
        ground.addComponent<engine::BoxCollider2D>(engine::Vec2{40.f, 2.f});
        level = &engine::Object::create("LevelController").addComponent<LevelController>();
        pool = &engine::Object::create("PoolObjectManager").addComponent<PoolObjectManager>();
        // The pool spawns by template path, so both paths must be set before a test's first spawn.
        pool->coin = kCoin;
        pool->textDamage = kNumber;
    }
    // Templates are registered statically and would outlast the fixture, so they are removed here
    // for the next test.
    ~Pickups() override {
        engine::Templates::remove(kCoin);
        engine::Templates::remove(kNumber);
        engine::Application::resetForTests();
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest whole step; without it a quotient of 54.9999 would be
        // cut to 54.
        for (int i = 0; i < static_cast<int>(s / engine::Time::kFixedDeltaTime + 0.5f); ++i) {
            runtime.stepFrame(engine::Time::kFixedDeltaTime);
        }
    }
    std::vector<BaseObjectPhysics*> coins() { return engine::findObjectsOfType<BaseObjectPhysics>(); }
    // The win's fly-in: whatever the coin was doing, it sits one unit above the hero after 1 s.
    void ExpectFlyInArrives(BaseObjectPhysics& coin) {
        engine::Object& hero = engine::Object::create("hero");
        hero.transform().setPosition({5.f, kGroundTop, 0.f});
        coin.getComponent<Coin>()->MoveToPlayer(hero.transform());
        seconds(1.1f);
        EXPECT_NEAR(coin.transform().position().x, 5.f, 1e-3f);
        EXPECT_NEAR(coin.transform().position().y, kGroundTop + 1.f, 1e-3f);
    }

    engine::Runtime runtime;
    LevelController* level = nullptr;
    PoolObjectManager* pool = nullptr;
};

TEST_F(Pickups, ThrownCoinsLandWithTheirBoxOnTheGround) {
    // The throw is random, so a fixed seed makes each run repeat the same velocities.
    engine::Random::seed(11);
    pool->SpawnCoin(3, {0.f, 1.f, 0.f});
    // A count of zero or less adds no coin, which is why three are expected in all.
    pool->SpawnCoin(0, {0.f, 1.f, 0.f});
    pool->SpawnCoin(-2, {0.f, 1.f, 0.f});
    ASSERT_EQ(coins().size(), 3u);
    for (BaseObjectPhysics* coin : coins()) {
        // Read before the first step, while gravity has not yet changed the throw.
        EXPECT_GE(coin->velocity.y, 8.f);
        EXPECT_LE(std::abs(coin->velocity.x), 3.f);
    }
    // Thrown up at 8 from y 1 under gravity -10, a coin peaks at 4.2 after 0.8 s and lands about 1
    // s later. Drifting at 3 units a second it covers at most 12 units, well inside the ground's
    // 20.
    seconds(4.f);
    for (BaseObjectPhysics* coin : coins()) {
        EXPECT_TRUE(coin->isGround);
        // A resting coin's centre is half its 0.6 box above the ground: -1 + 0.3 = -0.7.
        EXPECT_NEAR(coin->transform().position().y, kGroundTop + 0.3f, 0.01f);
        // Landed, it may be collected.
        EXPECT_TRUE(coin->getComponent<engine::BoxCollider2D>()->enabled());
    }
}

// With no ground below, a coin falls out of the arena and waits there, still in play: the
// win's fly-in brings it to the hero.
TEST_F(Pickups, ACoinWithNoGroundBelowWaitsBelowTheArenaForTheFlyIn) {
    // The ground's right edge is at x 20, so nothing lies under this coin.
    pool->SpawnCoin(1, {30.f, 1.f, 0.f});
    ASSERT_EQ(coins().size(), 1u);
    seconds(6.f);
    ASSERT_EQ(coins().size(), 1u);
    BaseObjectPhysics* coin = coins().at(0);
    EXPECT_FALSE(coin->isGround);
    const float y = coin->transform().position().y;
    EXPECT_LT(y, BaseObjectPhysics::kFallLimit);
    EXPECT_GT(y, BaseObjectPhysics::kFallLimit - 1.f) << "it stops just below the arena";
    ExpectFlyInArrives(*coin);
}

TEST_F(Pickups, ATapThrowsAPickupAgainWithItsTestForce) {
    pool->SpawnCoin(1, {0.f, 1.f, 0.f});
    seconds(4.f);
    BaseObjectPhysics* coin = coins().at(0);
    ASSERT_TRUE(coin->isGround);
    coin->testForce = {1.f, 6.f};
    coin->onMouseUpAsButton();
    EXPECT_FALSE(coin->isGround);
    // No step runs after the tap, so the velocity must equal the test force exactly; it replaces
    // the old velocity.
    EXPECT_FLOAT_EQ(coin->velocity.x, 1.f);
    EXPECT_FLOAT_EQ(coin->velocity.y, 6.f);
}

TEST_F(Pickups, TwoContactsInOneStepCollectOnce) {
    pool->SpawnCoin(1, {0.f, 1.f, 0.f});
    Coin* coin = coins().at(0)->getComponent<Coin>();
    engine::Object& hero = engine::Object::create("hero");
    hero.setTag("Player");
    auto& body = hero.addComponent<engine::BoxCollider2D>();
    // The handlers are called directly, with no frame between them, as when one step reports both
    // an enter and a stay.
    coin->onTriggerEnter2D(body);
    coin->onTriggerStay2D(body);
    EXPECT_EQ(level->numberCoinCollect, 1);
}

TEST_F(Pickups, TheFlyInHoldsAgainstGravityAndArrivesAboveTheHero) {
    pool->SpawnCoin(1, {0.f, 1.f, 0.f});
    ExpectFlyInArrives(*coins().at(0));
}

TEST_F(Pickups, AHeroNumberTakenAgainForAnEnemyIsNeverRed) {
    pool->GetTakeDamagePlayer(99, {});
    TextDamage* number = engine::findFirstObjectOfType<TextDamage>();
    ASSERT_NE(number, nullptr);
    EXPECT_FLOAT_EQ(number->textMesh->fontSize, 15.f);
    EXPECT_FLOAT_EQ(number->color.g, 0.f);
    seconds(2.f);
    EXPECT_EQ(engine::findFirstObjectOfType<TextDamage>(), nullptr);
    // The hero's number has gone by now, so this one must set its own size and colour whatever the
    // earlier one left behind.
    pool->GetTakeDamage(100, false, {});
    number = engine::findFirstObjectOfType<TextDamage>();
    ASSERT_NE(number, nullptr);
    EXPECT_FLOAT_EQ(number->textMesh->fontSize, 20.f);
    EXPECT_FLOAT_EQ(number->color.g, 1.f);
    EXPECT_EQ(number->textMesh->text, "100");
}

// Hits in quick succession on one enemy: each number takes its own place while the others show,
// and the place is free again once they are gone.
TEST_F(Pickups, NumbersOfQuickHitsDoNotCoverOneAnother) {
    const engine::Vec3 at{2.f, 1.f, 0.f};
    for (int hit = 0; hit < 3; ++hit) {
        pool->GetTakeDamage(10 + hit, false, at);
        seconds(0.06f);
    }
    std::vector<engine::Vec3> spawned;
    for (TextDamage* number : engine::findObjectsOfType<TextDamage>()) spawned.push_back(number->transform().position());
    ASSERT_EQ(spawned.size(), 3u);
    for (std::size_t i = 0; i < spawned.size(); ++i) {
        for (std::size_t j = i + 1; j < spawned.size(); ++j) {
            // The larger of the two axis gaps counts, so being clear on one axis is enough: gaps
            // of 0 and 0.6 pass, gaps of 0.3 and 0.3 fail.
            const float apart = std::max(std::abs(spawned[i].x - spawned[j].x), std::abs(spawned[i].y - spawned[j].y));
            EXPECT_GT(apart, 0.5f) << i << " and " << j;
        }
    }
    // Long enough for all three numbers to go, so the next one must stand at the hit's own x
    // again.
    seconds(2.f);
    pool->GetTakeDamage(5, false, at);
    TextDamage* alone = engine::findFirstObjectOfType<TextDamage>();
    ASSERT_NE(alone, nullptr);
    EXPECT_NEAR(alone->transform().position().x, at.x, 1e-4f);
}

TEST(PoolEffects, TheFirstEntryOfAKeyWins) {
    engine::Runtime runtime;
    auto& pool = engine::Object::create("pool").addComponent<PoolObjectManager>();
    // The third entry is given a key but no effect name, and BuildEffects must leave its key out
    // of the dictionary.
    pool.listEffectClass = {EffectClass(EffectKey::ENEMY_1_BLOOD, "First"), EffectClass(EffectKey::ENEMY_1_BLOOD, "Second"),
                            EffectClass(EffectKey::ENEMY_1_DIE)};
    pool.BuildEffects();
    EXPECT_EQ(pool.dictEffect.at(EffectKey::ENEMY_1_BLOOD), "First");
    EXPECT_FALSE(pool.dictEffect.contains(EffectKey::ENEMY_1_DIE));
}

} // namespace
