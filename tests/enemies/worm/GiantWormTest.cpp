/*
 * Runs a spawned worm enemy through its attack cycle on stepped time and checks what it does at
 * chosen moments. The fixture spawns the worm and remembers when; the tests then step to times
 * counted from that spawn and read the state of its attack action, its body box and its strike
 * box. Later tests take the hero away and bring it back to check how the cycle halts and resumes,
 * also across reuse from the pool.
 */
#include "enemies/core/EnemyWorld.h"

#include "battle/world/LevelController.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/kinds/worm/GiantWorm.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/AbsHealthBar.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/events/EventDispatcher.h"
#include "heroes/hero/AbsHeroController.h"

#include <memory>
#include <string>

namespace enemy_test {
namespace {

inline constexpr int kWorm = 13;
using S = AttackGiantWormAction::StateGianWorm;

class Worm : public EnemyWorld {
protected:
    // Wide borders keep the positions used here, from -3 to 4, well inside the level.
    Worm() {
        LevelController::Instance().borderL = -20.f;
        LevelController::Instance().borderR = 20.f;
    }
    // Restamps `spawned`, so after a second spawn At() counts from the new one. At() steps forward
    // and does nothing for a time already passed, so a test must ask for its times in rising
    // order.
    AbsEnemyController& SpawnWorm(float x) {
        AbsEnemyController& e = Spawn(kWorm, {x, 0.f, 0.f});
        spawned = engine::Time::time();
        return e;
    }
    // Needs an enemy whose attack action is an AttackGiantWormAction, since the cast's result is
    // dereferenced unchecked.
    static AttackGiantWormAction& Cycle(AbsEnemyController& e) {
        return *dynamic_cast<AttackGiantWormAction*>(e.stateController->attackAction.get());
    }
    static bool Body(AbsEnemyController& e) { return e.mBoxs->enabled(); }
    // Steps to `t` seconds after the spawn.
    void At(float t) {
        while (engine::Time::time() - spawned < t - 1e-4f) frames(1);
    }
    // Takes the hero from this worm alone: its reference goes null and is kept in `stash`, while
    // the hero object stays in the scene.
    void KillHero(AbsEnemyController& e) {
        stash = e.heroController;
        e.heroController = nullptr;
    }
    // Needs an earlier KillHero to have filled `stash`. The reference goes back before the event
    // is posted, so that listeners already find a hero.
    void ReviveHero(AbsEnemyController& e) {
        e.heroController = stash;
        EventDispatcher::Instance().PostEvent(EventID::REVIVE_HERO);
    }
    float spawned = 0.f;
    engine::Ref<IHeroController> stash;
};

TEST_F(Worm, ItsAnimationsGiveTheCycleItsLengths) {
    AbsEnemyController& e = SpawnWorm(3.f);
    EXPECT_FLOAT_EQ(Cycle(e).timeSkill1, 1.2f);
    EXPECT_FLOAT_EQ(Cycle(e).timeSkill2, 1.5f);
}

// With "skill1" 1.2 s and "skill2" 1.5 s long: surfacing at 0, strike at 0.5 (the body opens
// at its "attack" event 0.3 s in), idle from 1.7, spit at 4.7, sinking from 6.2, up again at 8.2.
struct Moment {
    // Seconds since the spawn.
    float t;
    S state;
    bool body;      // can be hit
    bool strikeBox; // SKILL_1 open
};

TEST_F(Worm, SurfacesStrikesWaitsSpitsSinksAndStartsAgain) {
    AbsEnemyController& e = SpawnWorm(3.f);
    // The round is 8.2 s long, so the rows from 8.3 on repeat the first ones: the strike of 0.5
    // comes again at 8.7, the body opens at 9.0 instead of 0.8, and the idle of 1.7 returns at
    // 9.9. Samples keep at least 0.05 s away from a state change, so frame rounding can't tip
    // them.
    const Moment timeline[] = {
        {0.05f, S::APPEAR, false, false},  {0.45f, S::APPEAR, false, false}, {0.6f, S::ATTACK1, false, false},
        {0.9f, S::ATTACK1, true, true},    {1.4f, S::ATTACK1, true, false},  {1.8f, S::IDLE, true, false},
        {4.6f, S::IDLE, true, false},      {4.8f, S::ATTACK2, true, false},  {6.1f, S::ATTACK2, true, false},
        {6.3f, S::HIDE, false, false},     {8.1f, S::HIDE, false, false},    {8.3f, S::APPEAR, false, false},
        {8.8f, S::ATTACK1, false, false},  {9.2f, S::ATTACK1, true, true},   {10.0f, S::IDLE, true, false},
    };
    for (const Moment& m : timeline) {
        At(m.t);
        SCOPED_TRACE("t = " + std::to_string(m.t));
        EXPECT_EQ(Cycle(e).fsm.CurrentState(), m.state);
        EXPECT_EQ(Body(e), m.body);
        EXPECT_EQ(e.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1), m.strikeBox);
    }
}

TEST_F(Worm, BurstsUpUnderTheHeroAndHitsIt) {
    AbsEnemyController& e = SpawnWorm(4.f);
    // Moved after the spawn at 4, so ending up at -2 shows that the worm looks for the hero while
    // surfacing, not when it is spawned.
    hero->transform().setPosition({-2.f, 0.f, 0.f});
    At(0.55f);
    EXPECT_FLOAT_EQ(e.mTrans().position().x, -2.f);
    EXPECT_EQ(e.GetDirectionCurrent(), -1) << "it faced the hero";
    At(1.4f);
    EXPECT_EQ(hero->hits, 1);
    EXPECT_EQ(hero->damageTaken, e.enemyParameter->Damage());
}

TEST_F(Worm, SpitsTowardTheHerosSideAtHalfItsDamage) {
    AbsEnemyController& e = SpawnWorm(-3.f);
    At(2.f);
    // The strike may already have hit the hero, so those hits are counted here and taken off below
    // at full damage each.
    const int hitsBefore = hero->hits;
    // Placed relative to the worm, because its strike may have moved it away from its spawn point.
    hero->transform().setPosition({e.mTrans().position().x + 4.f, 0.f, 0.f}); // it turns to face the hero
    At(5.f);
    EXPECT_EQ(e.GetDirectionCurrent(), 1);
    At(7.5f); // the spit leaves 0.65 s into it, three shots 0.15 s apart, at 5 units a second
    EXPECT_EQ(hero->hits, hitsBefore + 3) << "the three shots of its spit";
    // The halving is done per shot in whole numbers: a damage of 15 would give 3 * 7 = 21, not 22.
    // The last shot leaves at about 5.65 and needs some 0.8 s for 4 units, so all have landed by
    // 7.5, before the next strike at 8.7.
    EXPECT_EQ(hero->damageTaken - hitsBefore * e.enemyParameter->Damage(), 3 * (e.enemyParameter->Damage() / 2));
}

TEST_F(Worm, CanBeKilledAfterItsStrikeAndNeverRecoils) {
    AbsEnemyController& e = SpawnWorm(3.f);
    At(1.f);
    const engine::Vec3 at = e.mTrans().position();
    // The fifth argument is 5 here and 0 for the killing blow; even so, neither position nor state
    // may change over the next frames.
    e.TakeDamage(10, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 5.f, true);
    frames(10);
    EXPECT_EQ(e.mTrans().position(), at);
    EXPECT_EQ(Cycle(e).fsm.CurrentState(), S::ATTACK1);
    EXPECT_EQ(e.stateController->currentState.get(), e.stateController->attackState.get());
    EXPECT_TRUE(e.interfaceController->healthBar->go_healthBar->activeSelf());
    e.TakeDamage(100000, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    frames(2);
    EXPECT_FALSE(e.object().activeInHierarchy());
    EXPECT_EQ(wave->numberKilledEnemy, 1);
}

TEST_F(Worm, AHeroDeathWhileItIdlesHaltsItSunkAtItsNextIdleAndTheReviveBringsItUp) {
    AbsEnemyController& e = SpawnWorm(3.f);
    At(2.f);
    KillHero(e);
    // The idle's check ran before the death: one more round, then it halts.
    At(4.8f);
    EXPECT_EQ(Cycle(e).fsm.CurrentState(), S::ATTACK2);
    At(8.8f);
    EXPECT_EQ(Cycle(e).fsm.CurrentState(), S::ATTACK1);
    At(10.f);
    EXPECT_TRUE(Cycle(e).isInterrupt);
    EXPECT_FALSE(Body(e));
    EXPECT_FALSE(e.interfaceController->healthBar->go_healthBar->activeSelf());
    // More than a whole round later it must still be halted, so the halt doesn't wear off by
    // itself.
    At(20.f);
    EXPECT_TRUE(Cycle(e).isInterrupt);
    EXPECT_FALSE(Body(e));

    hero->transform().setPosition({1.5f, 0.f, 0.f});
    ReviveHero(e);
    EXPECT_FALSE(Cycle(e).isInterrupt);
    EXPECT_EQ(Cycle(e).fsm.CurrentState(), S::APPEAR);
    // The resumed round starts at the revive, so time is counted from there and not with At(),
    // which counts from the spawn. The strike is due 0.5 s in.
    seconds(0.55f);
    EXPECT_EQ(Cycle(e).fsm.CurrentState(), S::ATTACK1);
    EXPECT_FLOAT_EQ(e.mTrans().position().x, 1.5f);
}

TEST_F(Worm, AFallenHerosDeathFlagHaltsItToo) {
    AbsEnemyController& e = SpawnWorm(3.f);
    engine::Object& body = engine::Object::create("Paladin");
    auto& paladin = body.addComponent<HeroPaladinController>();
    paladin.stateHeroParameter = std::make_unique<StateParameterHero>();
    e.heroController = &paladin;
    // The flag is set during the strike, before the idle at 1.7 makes its check, so this worm
    // halts at its first idle. Here the reference stays valid and `isDie` alone marks the death.
    At(1.f);
    paladin.stateHeroParameter->isDie = true;
    At(2.f);
    EXPECT_TRUE(Cycle(e).isInterrupt);
    paladin.stateHeroParameter->isDie = false;
    EventDispatcher::Instance().PostEvent(EventID::REVIVE_HERO);
    EXPECT_FALSE(Cycle(e).isInterrupt);
}

TEST_F(Worm, AReviveWhileItFightsChangesNothing) {
    AbsEnemyController& e = SpawnWorm(3.f);
    At(2.f);
    EventDispatcher::Instance().PostEvent(EventID::REVIVE_HERO);
    // No frame is stepped after the event, so a wrongly restarted round would show as APPEAR.
    EXPECT_EQ(Cycle(e).fsm.CurrentState(), S::IDLE);
}

TEST_F(Worm, OneKilledWhileHaltedComesBackFightingFromThePool) {
    AbsEnemyController& e = SpawnWorm(3.f);
    At(1.f);
    KillHero(e);
    At(2.f);
    ASSERT_TRUE(Cycle(e).isInterrupt);
    e.TakeDamage(100000, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    frames(2);
    ASSERT_FALSE(e.object().activeInHierarchy());

    e.heroController = stash; // the next spawn finds the hero by itself
    NewWave();
    AbsEnemyController& again = SpawnWorm(3.f);
    // Proves that the pool handed back the same object; a fresh worm would pass the checks below
    // without showing that the halt was reset.
    ASSERT_EQ(&again, &e);
    EXPECT_FALSE(Cycle(again).isInterrupt);
    At(0.9f);
    EXPECT_EQ(Cycle(again).fsm.CurrentState(), S::ATTACK1);
    EXPECT_TRUE(Body(again));
}

} // namespace
} // namespace enemy_test
