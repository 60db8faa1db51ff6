/*
 * Takes small enemies through whole lives: appearing, chasing or patrolling, attacking, being
 * hurt, frozen and killed, and coming back from the object pool. The tests act from outside with
 * Spawn, TakeDamage and Freeze, let time pass, and then read the state machine, the health and the
 * wave's count of kills. TakeDamage lowers health at once but leaves the change of state to a
 * later step, which is why many checks come after a frames call. A death can be carried out by
 * such a step or by a call to Freeze.
 */
#include "EnemyWorld.h"

#include "battle/world/LevelController.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/fsm/EnemyActions.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"

#include <functional>
#include <string>

namespace enemy_test {
namespace {

// Compares addresses: being in a state means that currentState refers to the controller's own
// object for it.
bool InState(const AbsEnemyController& e, const engine::Ref<AbsEnemyState>& state) {
    return e.stateController->currentState.get() == state.get();
}

// A dead enemy is put away as an inactive object and not destroyed, so the reference can still be
// asked after the death.
bool Alive(const AbsEnemyController& e) { return e.object().activeInHierarchy(); }

using EnemyBattle = EnemyWorld;

TEST_F(EnemyBattle, SpiderAppearsChasesAndBitesAStandingHero) {
    AbsEnemyController& spider = Spawn(kTinySpider, {6.f, 0.f, 0.f});
    EXPECT_TRUE(InState(spider, spider.stateController->appearState));
    EXPECT_EQ(spider.GetDirectionCurrent(), -1); // faces the hero
    // Together with the wait below this brackets the appear phase: it is still on after 0.9 s and
    // over by 1.4 s.
    seconds(0.9f);
    EXPECT_TRUE(InState(spider, spider.stateController->appearState));
    ASSERT_TRUE(until([&] { return InState(spider, spider.stateController->movingState); }, 0.5f));
    ASSERT_TRUE(until([&] { return hero->hits > 0; }, 8.f));
    // The wait stops in the frame of the first hit, so the damage taken must equal that of a
    // single bite.
    EXPECT_EQ(hero->damageTaken, spider.enemyParameter->Damage());
    EXPECT_LT(spider.GetDistanceToHeroX(), 1.5f);
}

TEST_F(EnemyBattle, TinyBatSwoopsBitesAndFliesOut) {
    AbsEnemyController& bat = Spawn(kTinyBat, {6.f, 2.f, 0.f});
    ASSERT_TRUE(until([&] { return InState(bat, bat.stateController->attackState); }, 6.f));
    ASSERT_TRUE(until([&] { return hero->hits > 0; }, 3.f));
    ASSERT_TRUE(until([&] { return !InState(bat, bat.stateController->attackState); }, 4.f));
    // It ended its swoop past the hero, at the height it attacked from.
    EXPECT_LT(bat.mTrans().position().x, 0.f);
    // The hit box belongs to the swoop; left open, it would go on hurting the hero after the
    // attack.
    EXPECT_FALSE(bat.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1));
}

TEST_F(EnemyBattle, TinyBatPatrolsWhenTheHeroIsFar) {
    AbsEnemyController& bat = Spawn(kTinyBat, {20.f, 2.f, 0.f});
    // The enemy stands at x = 20, so the right border is moved out to 40 to have it well within
    // the arena.
    LevelController::Instance().borderR = 40.f;
    seconds(6.f);
    // Where the bat is in its round after 6 s does not matter; it must be within 2.2 units of
    // where it was spawned.
    EXPECT_NEAR(bat.mTrans().position().x, 20.f, 2.2f);
    EXPECT_EQ(hero->hits, 0);
}

TEST_F(EnemyBattle, ADeathDuringAppearIsProcessedAtTheNextStepAndCountedOnce) {
    AbsEnemyController& spider = Spawn(kTinySpider, {3.f, 0.f, 0.f});
    frames(2);
    spider.TakeDamage(100000, TYPE_TAKE_DAMAGE::SKILL, nullptr, false, 0.f, false);
    // The lethal hit has emptied its health, but no step has run yet, so the object is still
    // active.
    EXPECT_TRUE(Alive(spider));
    spider.Freeze(); // the freezing bullet's kill path as well
    frames(2);
    EXPECT_FALSE(Alive(spider));
    // One death was offered to both paths, the Freeze call and the step; a count of 2 would mean
    // that the second had not noticed the first.
    EXPECT_EQ(wave->numberKilledEnemy, 1);
}

TEST_F(EnemyBattle, AHitDuringTheAttackCostsHealthButDoesNotInterrupt) {
    AbsEnemyController& spider = Spawn(kTinySpider, {1.f, 0.f, 0.f});
    ASSERT_TRUE(until([&] { return InState(spider, spider.stateController->attackState); }, 5.f));
    const int before = spider.enemyParameter->HpCurrent;
    spider.TakeDamage(30, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    frames(1);
    EXPECT_TRUE(InState(spider, spider.stateController->attackState));
    EXPECT_LT(spider.enemyParameter->HpCurrent, before);
    // This hit differs from the one before in its last argument, which asks for an interrupt. It
    // is that request, not the damage, which ends the attack: 1 point is enough.
    spider.TakeDamage(1, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, true);
    frames(1);
    EXPECT_TRUE(InState(spider, spider.stateController->takeDamagedState));
}

// A frozen enemy takes its hits' health at once, without the hurt flash, and is not hurt or
// killed while the freeze lasts; a lethal hit kills it once the freeze ends.
TEST_F(EnemyBattle, AHitWhileFrozenCostsHealthAndKillsOnlyAfterTheFreeze) {
    for (const bool lethal : {false, true}) {
        SCOPED_TRACE(lethal ? "lethal" : "a plain hit");
        NewWave();
        AbsEnemyController& spider = Spawn(kTinySpider, {3.f, 0.f, 0.f});
        ASSERT_TRUE(until([&] { return !spider.stateEnemyParameter->isAppear; }, 2.f));
        spider.SetFreezeFlag(true);
        spider.Freeze();
        const int before = spider.enemyParameter->HpCurrent;
        // The lethal amount is built from the current health, so it kills whatever the spider's
        // stats are.
        spider.TakeDamage(lethal ? before + 1000 : 30, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
        EXPECT_LT(spider.enemyParameter->HpCurrent, before);
        frames(1);
        EXPECT_EQ(spider.interfaceController->SkelAnimation()->skeleton().additive(), AbsEnemyController::kFreezeColor)
            << "no hurt flash over the freeze";
        // This wait stays within the freeze, so even the spider without health must still be
        // there. In the lethal case the further 0.5 s has to reach past the end of the freeze.
        seconds(1.8f);
        EXPECT_TRUE(Alive(spider));
        EXPECT_FALSE(InState(spider, spider.stateController->takeDamagedState));
        if (lethal) {
            EXPECT_TRUE(until([&] { return !Alive(spider); }, 0.5f)) << "it dies once the freeze ends";
        }
    }
}

// Each way a life can end, then the same pooled object spawned again must be a fresh enemy.
struct LifeEnd {
    const char* name;
    // The world is passed in as well, because some endings have to wait for a certain moment
    // before they kill.
    std::function<void(EnemyWorld&, AbsEnemyController&)> end;
};

class PooledEnemy : public EnemyWorld, public ::testing::WithParamInterface<int> {};

// The death is not carried out here: the caller has to follow with Freeze or a step.
void Kill(AbsEnemyController& e) { e.TakeDamage(100000, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, true); }

TEST_P(PooledEnemy, ComesBackFreshAfterEveryWayOfDying) {
    const LifeEnd ends[] = {
        {"killed while frozen",
         [](EnemyWorld& w, AbsEnemyController& e) {
             w.until([&] { return !e.stateEnemyParameter->isAppear; }, 2.f);
             e.Freeze();
             Kill(e);
             // No frame has run since the kill, so it is this second Freeze that carries out the
             // death, with the first freeze still on.
             e.Freeze();
         }},
        {"killed while attacking with the hit box open",
         [](EnemyWorld& w, AbsEnemyController& e) {
             w.until([&] { return e.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1); }, 8.f);
             Kill(e);
             e.Freeze();
         }},
        {"killed while knocked back",
         [](EnemyWorld& w, AbsEnemyController& e) {
             w.until([&] { return !e.stateEnemyParameter->isAppear; }, 2.f);
             e.TakeDamage(1, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 3.f, true);
             // The lethal hit brings a push of its own while the first one is still in force, so
             // the enemy dies with a push pending. The spawn must bring that back to 0.
             e.TakeDamage(100000, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 5.f, true);
             e.Freeze();
         }},
        {"killed by the state machine",
         [](EnemyWorld& w, AbsEnemyController& e) {
             Kill(e);
             w.frames(2);
         }},
    };
    const int id = GetParam();
    for (const LifeEnd& end : ends) {
        SCOPED_TRACE(end.name);
        NewWave();
        AbsEnemyController& first = Spawn(id, {1.f, 0.5f, 0.f});
        const int killed = 0;
        end.end(*this, first);
        ASSERT_FALSE(Alive(first));
        EXPECT_EQ(wave->numberKilledEnemy, killed + 1);

        NewWave();
        AbsEnemyController& again = Spawn(id, {1.f, 0.5f, 0.f});
        ASSERT_EQ(&again, &first) << "the pool should hand the same object back";
        EXPECT_EQ(again.enemyParameter->HpCurrent, again.enemyParameter->HpMax());
        EXPECT_TRUE(InState(again, again.stateController->appearState));
        // Freeze, attack, hurt and push are what the endings above leave behind on the object. Any
        // of them still set would let the new enemy start its life halfway through the old one.
        EXPECT_FALSE(again.stateEnemyParameter->Freeze());
        EXPECT_FALSE(again.stateEnemyParameter->isAttack);
        EXPECT_FALSE(again.stateEnemyParameter->isTakeDamaged);
        EXPECT_FLOAT_EQ(again.enemyParameter->forceBackwardOutEnemy, 0.f);
        EXPECT_FALSE(again.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1));
        engine::SkeletonAnimation* anim = again.interfaceController->SkelAnimation();
        ASSERT_NE(anim, nullptr);
        EXPECT_FLOAT_EQ(anim->state().timeScale(), 1.f);
        // The colour is added to the picture, so black means no tint; the freeze colour would
        // still show here if it had not been cleared.
        EXPECT_EQ(anim->skeleton().additive(), engine::Color::black());
        // A callback left over from the last life would fire in the new one, and their number
        // would grow with each reuse.
        EXPECT_EQ(anim->state().onComplete.count(), 0u);

        // And it lives a whole new life: it can be killed again, and that kill counts.
        seconds(1.2f);
        EXPECT_FALSE(again.stateEnemyParameter->isAppear);
        Kill(again);
        frames(2);
        EXPECT_FALSE(Alive(again));
        // NewWave was called before the second spawn, so the count holds the kill of this life
        // alone.
        EXPECT_EQ(wave->numberKilledEnemy, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PooledEnemy, ::testing::Values(kTinySpider, kTinyBat));

TEST_F(EnemyBattle, AReusedObjectTakesTheStatsOfTheIdItIsSpawnedAs) {
    AbsEnemyController& e = Spawn(kTinySpider, {2.f, 0.f, 0.f});
    Kill(e);
    frames(2);
    // Another id on the same template: its own record's stats.
    EnemyData data;
    data.id = kTinyBat;
    // The killed object is back in the pool, and this call takes it out again; the reference e
    // from the first spawn then stands for it.
    SimplePool::Spawn("Prefabs/Enemy/Spiders/TinySpider", {}, 0.f);
    // The id in the data decides the stats, not the template: a spider's object initialised with
    // the bat's id must have the bat's health.
    e.Init(data, *wave, {});
    const Enemy& bat = GameDatabase::Instance().enemyConfigManager.GetEnemyConfig(kTinyBat);
    EXPECT_EQ(e.enemyParameter->HpMax(), bat.HP);
}

} // namespace
} // namespace enemy_test
