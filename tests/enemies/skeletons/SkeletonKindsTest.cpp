/*
 * Runs the skeleton kinds in a simulated level and checks their attack timing, movement and look.
 * Most tests spawn a kind by its id, place the hero to provoke a behaviour, step time until a
 * state, hit or animation shows up, and then compare clocks, positions and hits. The melee kinds
 * share one parameterised test, while the big skeleton, the big hand and the archer have their
 * own. Positions are chosen around each kind's ranges, so changing a range or a speed can move a
 * case to the other side of its limit.
 */
#include "enemies/core/EnemyWorld.h"

#include "battle/world/LevelController.h"
#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/kinds/skeletons/ArcherSkeleton.h"
#include "enemies/kinds/skeletons/BigSkeleton.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"

#include <cmath>
#include <string>

namespace enemy_test {
namespace {

inline constexpr int kSword = 7;
inline constexpr int kSpear = 8;
inline constexpr int kWolf = 9;
inline constexpr int kArcher = 10;
inline constexpr int kHand = 11;
inline constexpr int kBig = 12;

constexpr float kFrame = engine::Time::kFixedDeltaTime;
// Tolerance of three fixed steps for times that are measured by stepping until something is seen.
constexpr float kSlack = 3 * kFrame;

// Compares identity, not type: the enemy is attacking while its current state is the very object
// held as its attack state.
bool Attacking(const AbsEnemyController& e) {
    return e.stateController->currentState.get() == e.stateController->attackState.get();
}

class Skeletons : public EnemyWorld {
protected:
    // The level controller is shared between tests, so both borders are set afresh for each one. A
    // test that pulls a border in therefore leaves nothing behind for the next.
    Skeletons() {
        LevelController::Instance().borderL = -20.f;
        LevelController::Instance().borderR = 20.f;
    }
    float now() const { return engine::Time::time(); }
};

// A melee skeleton next to a standing hero: when its attacks begin, when the blow lands and
// when the attack ends, from its attack clock and its animation.
struct MeleeCase {
    const char* name;
    int id;
    float distance;
    const char* animation;
    float hitAt;       // into the attack: the animation's "attack" event
    float length;      // the animation
    float firstAttack; // after the spawn: the start delay, or the period when shorter
};

class MeleeAttack : public Skeletons, public ::testing::WithParamInterface<MeleeCase> {};

TEST_P(MeleeAttack, StrikesOnItsClockAndItsAnimationsEvent) {
    const MeleeCase& c = GetParam();
    const float spawned = now();
    AbsEnemyController& e = Spawn(c.id, {c.distance, 0.f, 0.f});
    ASSERT_TRUE(until([&] { return Attacking(e); }, 5.f));
    const float started = now();
    // The spawn moment is read before Spawn, so the start delay is counted in full.
    EXPECT_NEAR(started - spawned, c.firstAttack, kSlack);
    ASSERT_TRUE(until([&] { return hero->hits > 0; }, 2.f));
    EXPECT_NEAR(now() - started, c.hitAt, kSlack);
    EXPECT_EQ(hero->damageTaken, e.enemyParameter->Damage());
    ASSERT_TRUE(until([&] { return !Attacking(e); }, 2.f));
    EXPECT_NEAR(now() - started, c.length, kSlack);
    EXPECT_FALSE(e.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1));
    // Still one hit after the whole animation: a swing hurts once, however long its hit box stays
    // open over the hero.
    EXPECT_EQ(hero->hits, 1);
    // The next attack a period after this one ended.
    const float ended = now();
    ASSERT_TRUE(until([&] { return Attacking(e); }, 5.f));
    EXPECT_NEAR(now() - ended, e.enemyParameter->AttackTime(), kSlack);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, MeleeAttack,
                         ::testing::Values(MeleeCase{"sword", kSword, 0.9f, "attack", 0.4f, 0.7f, 2.f},
                                           MeleeCase{"spear", kSpear, 1.3f, "attack", 0.48f, 0.8f, 2.f},
                                           MeleeCase{"wolf", kWolf, 0.9f, "attack", 0.3f, 0.6f, 1.6f},
                                           MeleeCase{"big_hand", kHand, 1.2f, "attack", 0.45f, 0.9f, 2.f},
                                           MeleeCase{"big_skeleton_strike", kBig, 1.f, "attack1", 0.55f, 1.f, 2.f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Skeletons, ABlowCutShortByAHitClosesItsHitBox) {
    AbsEnemyController& e = Spawn(kSword, {0.9f, 0.f, 0.f});
    // Waits for the open hit box and not merely for the attack, so the blow below interrupts the
    // swing at the moment when it could be left open.
    ASSERT_TRUE(until([&] { return e.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1); }, 5.f));
    e.TakeDamage(1, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, true);
    frames(1);
    EXPECT_FALSE(Attacking(e));
    EXPECT_FALSE(e.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1));
}

// The big skeleton strikes only when the hero is strictly nearer than RangeAttackX on x.
struct TypeCase {
    float dx;
    float dy;
    TYPE_ATTACK_BIG_SKELETON expected;
};

class BigSkeletonChoice : public Skeletons, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(BigSkeletonChoice, StrikesNearAndChargesFromRangeOn) {
    const TypeCase& c = GetParam();
    AbsEnemyController& e = Spawn(kBig, {0.f, 0.f, 0.f});
    // The distances in the cases are written for a range of 2, so a changed range stops the test
    // here and not with a puzzling wrong choice.
    ASSERT_FLOAT_EQ(e.enemyConstant->RangeAttackX(), 2.f);
    hero->transform().setPosition({c.dx, c.dy, 0.f});
    auto* attack = dynamic_cast<AttackBigSkeletonAction*>(e.stateController->attackAction.get());
    ASSERT_NE(attack, nullptr);
    // The choice is asked for directly, with no frame run after the hero moved. Height does not
    // count: at 1.5 across and 5 up it is still attack1, while exactly 2 across gives attack2.
    EXPECT_EQ(attack->GetTypeAttack(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Distances, BigSkeletonChoice,
                         ::testing::Values(TypeCase{1.9f, 0.f, TYPE_ATTACK_BIG_SKELETON::attack1},
                                           TypeCase{-1.9f, 0.f, TYPE_ATTACK_BIG_SKELETON::attack1},
                                           TypeCase{1.5f, 5.f, TYPE_ATTACK_BIG_SKELETON::attack1},
                                           TypeCase{2.f, 0.f, TYPE_ATTACK_BIG_SKELETON::attack2},
                                           TypeCase{-6.f, 0.f, TYPE_ATTACK_BIG_SKELETON::attack2}));

class BigSkeletonCharge : public Skeletons {
protected:
    // A big skeleton far from the hero, at the start of its charge.
    AbsEnemyController& Charging(float x) {
        hero->transform().setPosition({12.f, 0.f, 0.f});
        AbsEnemyController& e = Spawn(kBig, {x, 0.f, 0.f});
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value. On a timeout the failure is recorded and the calling test goes on.
        EXPECT_TRUE(until([&] { return Attacking(e); }, 5.f));
        return e;
    }
    static const std::string& Playing(AbsEnemyController& e) { return e.aniController->GetAniCurrent(); }
};

TEST_F(BigSkeletonCharge, ChargesAtFourTimesItsPaceAndEndsWithAStrike) {
    AbsEnemyController& e = Charging(2.f);
    EXPECT_EQ(Playing(e), "attack2");
    const float x = e.mTrans().position().x;
    frames(10);
    // Measured over ten steps in mid-charge, with the hero far enough off that the charge does not
    // end within them.
    EXPECT_NEAR(e.mTrans().position().x - x, 4.f * e.enemyParameter->MoveSpeed() * 10 * kFrame, 0.05f);
    ASSERT_TRUE(until([&] { return Playing(e) != "attack2"; }, 3.f));
    // The charge breaks off about where a strike can reach; the extra 0.2 allows for the ground
    // covered in the last step.
    EXPECT_LT(e.GetDistanceToHeroV3(), e.enemyConstant->RangeAttackX() + 0.2f);
    ASSERT_TRUE(until([&] { return hero->hits > 0; }, 1.f));
    ASSERT_TRUE(until([&] { return !Attacking(e); }, 1.f));
    // Charge and strike together cost the hero one hit, so running into it does no damage of its
    // own.
    EXPECT_EQ(hero->hits, 1);
}

TEST_F(BigSkeletonCharge, AHeroThatJumpsOverItStopsTheChargeThatFrame) {
    AbsEnemyController& e = Charging(2.f);
    frames(3);
    // Puts the hero 3 units behind the charging skeleton, which is what it sees after a jump over
    // its head.
    hero->transform().setPosition({e.mTrans().position().x - 3.f, 0.f, 0.f});
    const float x = e.mTrans().position().x;
    frames(1);
    EXPECT_NE(Playing(e), "attack2");
    // Not even one more step is taken: the side is checked before the move in that frame.
    EXPECT_FLOAT_EQ(e.mTrans().position().x, x);
    ASSERT_TRUE(until([&] { return !Attacking(e); }, 2.f));
}

TEST_F(BigSkeletonCharge, AHeroHighAboveKeepsItChargingUntilTheFullDistanceIsShort) {
    AbsEnemyController& e = Charging(2.f);
    hero->transform().setPosition({e.mTrans().position().x + 3.f, 3.f, 0.f});
    // The choice of attack looks at x alone, but the end of the charge looks at the full distance.
    // With the hero 3 up and less than 1 across, that is still over 3 and so beyond the range of
    // 2.
    ASSERT_TRUE(until([&] { return hero->transform().position().x - e.mTrans().position().x < 1.f; }, 2.f));
    EXPECT_EQ(Playing(e), "attack2") << "1 unit away on x, more than 3 in all";
}

TEST_F(BigSkeletonCharge, AChargeHeldAtTheBorderStrikesInsteadOfRunningForEver) {
    AbsEnemyController& e = Charging(2.f);
    // The border now stands half a unit ahead while the hero waits at x = 12, so the charge can
    // never come within range by running.
    LevelController::Instance().borderR = e.mTrans().position().x + 0.5f;
    ASSERT_TRUE(until([&] { return !Attacking(e); }, 3.f));
    // The attack flag has to be cleared as well as the state left.
    EXPECT_FALSE(e.stateEnemyParameter->isAttack);
}

TEST_F(BigSkeletonCharge, CaughtFacingAwayItStillChargesAtTheHero) {
    AbsEnemyController& e = Spawn(kBig, {0.f, 0.f, 0.f});
    seconds(1.2f);
    hero->transform().setPosition({8.f, 0.f, 0.f});
    // The attack starts in the very step that left it facing away.
    e.ChangeDirection(-1);
    // Sets the flag and changes state by hand, bypassing the attack clock, so that the wrong
    // facing from the line above is still there when the attack begins.
    e.stateEnemyParameter->isAttack = true;
    e.stateController->TransitionToState(e.stateController->attackState.get());
    // Read before any frame runs, so the turn toward the hero must happen on entering the attack.
    EXPECT_EQ(e.GetDirectionCurrent(), 1);
    frames(5);
    EXPECT_GT(e.mTrans().position().x, 0.5f);
}

// The big hand

TEST_F(Skeletons, TheBigHandSlidesThreeUnitsTowardTheHeroInItsFirstTwoSeconds) {
    AbsEnemyController& e = Spawn(kHand, {4.f, 0.f, 0.f});
    frames(1);
    // The slide begins 3 units farther from the hero than the spawn point, at 4 + 3 = 7, and ends
    // on the spawn point itself.
    EXPECT_NEAR(e.mTrans().position().x, 7.f, 0.1f);
    seconds(1.f);
    const float mid = e.mTrans().position().x;
    EXPECT_LT(mid, 7.f);
    EXPECT_GT(mid, 4.f);
    // Brings the total just past 2 seconds, after which the hand must rest on exactly 4.
    seconds(1.1f);
    EXPECT_FLOAT_EQ(e.mTrans().position().x, 4.f);
}

TEST_F(Skeletons, AFrozenBigHandHoldsItsSlideForTheFreeze) {
    AbsEnemyController& e = Spawn(kHand, {4.f, 0.f, 0.f});
    seconds(0.5f);
    e.SetFreezeFlag(true);
    e.Freeze();
    const float held = e.mTrans().position().x;
    // The freeze outlasts these 1.9 seconds, and nothing in the test ends it.
    seconds(1.9f);
    EXPECT_FLOAT_EQ(e.mTrans().position().x, held);
    // Half a second of the slide was done before the freeze, so 1.5 remain. Two seconds leave room
    // for the freeze to run out and the rest of the slide to finish.
    seconds(2.f);
    EXPECT_FLOAT_EQ(e.mTrans().position().x, 4.f) << "the slide ends where it would have";
}

TEST_F(Skeletons, TheBigHandNeverWalksAndKeepsTheSideItFacedAtSpawn) {
    AbsEnemyController& e = Spawn(kHand, {5.f, 0.f, 0.f});
    EXPECT_EQ(e.GetDirectionCurrent(), -1);
    seconds(3.f);
    hero->transform().setPosition({9.f, 0.f, 0.f}); // behind it, out of its reach
    // Looks at the state after every step, since a short spell of walking could be missed by
    // checking at the end alone.
    for (int i = 0; i < 200; ++i) {
        frames(1);
        ASSERT_NE(e.stateController->currentState.get(), e.stateController->movingState.get());
    }
    EXPECT_FLOAT_EQ(e.mTrans().position().x, 5.f);
    EXPECT_EQ(e.GetDirectionCurrent(), -1);
    EXPECT_EQ(hero->hits, 0);
}

// The archer

class Archer : public Skeletons {
protected:
    // The cast result is dereferenced at once, so kArcher must name a kind whose controller is an
    // ArcherSkeletonController.
    ArcherSkeletonController& SpawnArcher(float x) {
        return *dynamic_cast<ArcherSkeletonController*>(&Spawn(kArcher, {x, 0.f, 0.f}));
    }
    static float Aim(const ArcherSkeletonController& a) { return a.rotateTransform->transform().localRotationZ(); }
    // Reads the held arrow's own active flag, which does not depend on whether the objects above
    // it are active.
    static bool Held(const ArcherSkeletonController& a) { return a.go_FireArrow->activeSelf(); }
};

TEST_F(Archer, StopsWellAwayAndAimsHidesItsArrowAtTheShotAndShowsItAtTheEnd) {
    ArcherSkeletonController& a = SpawnArcher(9.f);
    ASSERT_TRUE(until([&] { return Attacking(a); }, 6.f));
    // The archer stops once the hero is within RangeMove, give or take OffsetMove, so this is the
    // nearest it should get, with 0.1 to spare.
    EXPECT_GT(a.GetDistanceToHeroX(), a.enemyConstant->RangeMove() - a.enemyConstant->OffsetMove() - 0.1f);
    EXPECT_TRUE(Held(a));
    // The bow turns over kRotateTime and not at once; the extra step makes sure the turn is
    // finished before the angle is read.
    seconds(ArcherSkeletonController::kRotateTime + kFrame);
    EXPECT_NEAR(Aim(a), a.angleAttack.z, 0.01f);
    ASSERT_TRUE(until([&] { return !Held(a); }, 1.f));
    ASSERT_TRUE(until([&] { return !Attacking(a); }, 1.f));
    EXPECT_TRUE(Held(a));
    seconds(ArcherSkeletonController::kRotateTime + kFrame);
    EXPECT_NEAR(Aim(a), a.angleNormal.z, 0.01f);
}

TEST_F(Archer, InterruptedAfterItsShotItLowersTheBowAtOnceButStaysEmptyHanded) {
    ArcherSkeletonController& a = SpawnArcher(3.f);
    ASSERT_TRUE(until([&] { return Attacking(a); }, 6.f));
    // The arrow vanishing from the hand marks the shot, so the blow that follows falls between the
    // shot and the attack's end.
    ASSERT_TRUE(until([&] { return !Held(a); }, 1.f));
    a.TakeDamage(1, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, true);
    frames(1);
    EXPECT_FALSE(Attacking(a));
    seconds(ArcherSkeletonController::kRotateTime + kFrame);
    EXPECT_NEAR(Aim(a), a.angleNormal.z, 0.01f);
    // The interrupted attack lowers the bow but does not give the arrow back; that comes with an
    // attack that runs to its end.
    EXPECT_FALSE(Held(a));
    // A later attack's end gives it its arrow back.
    ASSERT_TRUE(until([&] { return Attacking(a); }, 6.f));
    ASSERT_TRUE(until([&] { return !Attacking(a); }, 2.f));
    EXPECT_TRUE(Held(a));
}

TEST_F(Archer, ItsVolleyLandsOnAHeroMoreThanFiveAway) {
    ArcherSkeletonController& a = SpawnArcher(9.f);
    ASSERT_TRUE(until([&] { return Attacking(a); }, 6.f));
    // The distance is checked again once the attack begins, because the archer has walked since
    // its spawn and aims at the hero only from beyond 5.
    ASSERT_GT(a.GetDistanceToHeroX(), 5.f);
    ASSERT_TRUE(until([&] { return hero->hits >= 2; }, 3.f)) << "both arrows of the volley";
    EXPECT_EQ(hero->damageTaken, 2 * a.enemyParameter->Damage());
}

TEST_F(Archer, ItsVolleyFliesOverAHeroCloserThanFive) {
    ArcherSkeletonController& a = SpawnArcher(3.f);
    ASSERT_TRUE(until([&] { return Attacking(a); }, 6.f));
    ASSERT_TRUE(until([&] { return !Attacking(a); }, 2.f));
    // Gives arrows still in the air time to come down before the hits are counted.
    seconds(2.f);
    EXPECT_EQ(hero->hits, 0) << "it lands 6 ahead of the bow, beyond the hero";
}

// Only its look: a pooled archer keeps what its last life left of its held arrow.
TEST_F(Archer, KilledAfterItsShotItComesBackEmptyHandedUntilItsFirstAttackEnds) {
    ArcherSkeletonController& a = SpawnArcher(3.f);
    ASSERT_TRUE(until([&] { return Attacking(a); }, 6.f));
    ASSERT_TRUE(until([&] { return !Held(a); }, 1.f));
    a.TakeDamage(100000, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, true);
    frames(2);
    // The dead archer must be inactive before the next spawn, which is expected to reuse it.
    ASSERT_FALSE(a.object().activeInHierarchy());
    NewWave();
    ArcherSkeletonController& again = SpawnArcher(3.f);
    // The rest of the test means something only if the pool handed back the same archer, so this
    // is asserted first.
    ASSERT_EQ(&again, &a);
    EXPECT_FALSE(Held(again));
    seconds(ArcherSkeletonController::kRotateTime + kFrame);
    EXPECT_NEAR(Aim(again), again.angleNormal.z, 0.01f) << "the bow was lowered when its attack ended";
    ASSERT_TRUE(until([&] { return Attacking(again); }, 6.f));
    ASSERT_TRUE(until([&] { return !Attacking(again); }, 2.f));
    EXPECT_TRUE(Held(again));
}

} // namespace
} // namespace enemy_test
