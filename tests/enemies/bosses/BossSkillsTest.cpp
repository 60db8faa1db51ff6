/*
 * Plays boss skills over time and checks what can be observed: where the boss goes, when warnings,
 * hit boxes, swords, hands and bullets appear, and when the skill ends. A typical test spawns a
 * boss, waits out its appear phase, starts a skill with Force and passes until a lambda that
 * records what it sees and also reports the end of the skill. The formulas for landing and spacing
 * are tested apart, as plain functions fed from tables. The last suite kills a boss at four
 * moments of each skill and looks for anything left behind.
 */
#include "BossWorld.h"

#include "battle/bullets/VlyBaseShot.h"
#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyBulletManager.h"
#include "enemies/presentation/EnemyBoxAttack.h"
#include "enemies/projectiles/Lazer.h"
#include "foundation/core/helpers/SimplePool.h"
#include "enemies/bosses/anubis/BossAnubisActions.h"
#include "enemies/bosses/anubis/BossAnubisController.h"
#include "enemies/bosses/bat/BossBatActions.h"
#include "enemies/bosses/bat/BossBatEnemyController.h"
#include "enemies/bosses/skeleton/BossGiantSword.h"
#include "enemies/bosses/skeleton/BossSkeletonActions.h"
#include "enemies/bosses/skeleton/BossSkeletonController.h"
#include "enemies/bosses/skeleton/HandAttack5.h"
#include "enemies/core/AbsAttackEnemyController.h"
#include "battle/world/BackgroundMovingController.h"
#include "battle/world/GroundController.h"
#include "battle/world/LevelController.h"
#include "enemies/bosses/core/BossSkillTable.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Find.h"
#include "engine/tween/Tweens.h"

#include <set>

namespace boss_test {
namespace {

using BossSkills = BossWorld;

float Now() { return engine::Time::time(); }

TEST_F(BossSkills, TheBatLeavesOnTheHerosSideAndEachDashIsAnnouncedFromWhereItComes) {
    AbsBossController& bat = SpawnBoss(kBossBat, {6.f, 1.5f, 0.f});
    PastAppear(bat);
    Force(bat, 2);
    struct Dash {
        float start = 0.f;
        float end = 0.f;
        float fromX = 0.f;
    };
    std::vector<std::pair<TYPE_WARNING, float>> warnings;
    std::vector<Dash> dashes;
    // These flags hold the state of the frame before, so a warning or dash is recorded when it
    // begins and not again on each frame it lasts.
    bool wasLeft = false, wasRight = false, open = false;
    ASSERT_TRUE(until(
        [&] {
            const bool box = bat.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_2);
            if (left->activeSelf() && !wasLeft) warnings.emplace_back(TYPE_WARNING::LEFT, Now());
            if (right->activeSelf() && !wasRight) warnings.emplace_back(TYPE_WARNING::RIGHT, Now());
            if (box && !open) dashes.push_back({Now(), 0.f, bat.mTrans().position().x});
            // The flag open is set only after a dash has been pushed, so back() has an entry to
            // write to.
            if (!box && open) dashes.back().end = Now();
            wasLeft = left->activeSelf();
            wasRight = right->activeSelf();
            open = box;
            return !InSkill(bat, 2);
        },
        20.f));
    // The hero stood left of the bat: it left past the left border, came from there, then back.
    ASSERT_EQ(dashes.size(), 2u);
    // The sizes are asserted, not just expected, because the lines below index both vectors up to
    // 1.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].first, TYPE_WARNING::LEFT);
    EXPECT_EQ(warnings[1].first, TYPE_WARNING::RIGHT);
    // Seen one frame into each dash.
    EXPECT_NEAR(dashes[0].fromX, -14.f, 0.3f);
    // The borders lie at -10 and 10 here, so both dashes start 4 units outside the arena. The
    // tolerance leaves room for the flight during the first frame.
    EXPECT_NEAR(dashes[1].fromX, 14.f, 0.3f);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(dashes[i].start - warnings[i].second, 0.5f, 0.05f);
    EXPECT_NEAR(warnings[1].second - dashes[0].end, 1.f, 0.05f); // the pause between dashes
    // The second dash came from the right, so the skill leaves the bat outside the arena on the
    // left; a following dash skill has to cope with that start.
    EXPECT_NEAR(bat.mTrans().position().x, -14.f, 0.1f);
    EXPECT_NEAR(bat.mTrans().position().y, -0.7f, 0.01f);
    EXPECT_GE(hero->hits, 1); // the dashes cross the hero
}

TEST_F(BossSkills, ASecondDashSkillFromOutsideTheArenaWarnsAtOnce) {
    AbsBossController& bat = SpawnBoss(kBossBat, {6.f, 1.5f, 0.f});
    PastAppear(bat);
    // This is the far end of a dash: 4 units past the right border and at dash height. With no
    // flight out of the arena to wait for, the warning has to be lit after the single frame that
    // Force steps.
    bat.mTrans().setPosition({14.f, -0.7f, 1.f});
    Force(bat, 2);
    EXPECT_TRUE(right->activeSelf());
}

TEST_F(BossSkills, ChargedShotsFireOneBurstPerChargeAndEndWithTheLast) {
    auto& bat = dynamic_cast<BossBatEnemyController&>(SpawnBoss(kBossBat, {6.f, 1.5f, 0.f}));
    PastAppear(bat);
    int bursts = 0;
    VlyBaseShot* shot = bat.attackController->listWave.at(BossBatEnemyController::INDEX_WAVE_SKILL_3).get();
    ASSERT_NE(shot, nullptr);
    // The event comes when a shot has finished, so the counter holds completed bursts and not
    // single bullets.
    shot->m_shotFinishedCallbackEvents.add(this, std::function<void()>([&] { ++bursts; }));
    Force(bat, 3);
    bool sawBall = false;
    ASSERT_TRUE(until(
        [&] {
            // The ball is visible for only part of the skill, so a sighting is latched here; by
            // the time the skill has ended the ball is hidden again.
            sawBall = sawBall || (bat.bulletFake && bat.bulletFake->activeSelf());
            return !InSkill(bat, 3);
        },
        15.f));
    // One finished burst is expected for each charge, with the number of charges taken from entry
    // 0 of the table. Reading it from the boss keeps the test valid when the tuning changes.
    EXPECT_EQ(bursts, SkillAt(bat.skill3Data.m_numberBullet, 0));
    EXPECT_TRUE(sawBall);
    EXPECT_FALSE(bat.bulletFake->activeSelf());
    // The bat flew to the far end: 2 inside the left border, 2 up.
    EXPECT_NEAR(bat.mTrans().position().x, -8.f, 0.05f);
    EXPECT_NEAR(bat.mTrans().position().y, 2.f, 0.05f);
}

TEST(BatShootingPoint, IsAtTheFarEndFromTheArenasMiddle) {
    engine::Runtime runtime;
    LevelController& level = LevelController::Instance();
    // Borders of 10 and 30 put the middle at 20, so a formula that took 0 for the middle would
    // fail here.
    level.borderL = 10.f;
    level.borderR = 30.f;
    // 25 lies right of the middle, so the point is 2 inside the left border: 10 + 2 = 12. The two
    // calls below give 30 - 2 = 28.
    EXPECT_FLOAT_EQ(BatShootingPoint(25.f).x, 12.f);
    EXPECT_FLOAT_EQ(BatShootingPoint(20.f).x, 28.f); // exactly in the middle: the right end
    EXPECT_FLOAT_EQ(BatShootingPoint(15.f).x, 28.f);
    // The borders were changed on a singleton and there is no fixture here to tidy up, so the test
    // does its own reset.
    engine::Application::resetForTests();
}

TEST_F(BossSkills, SwordsFallAtTheHerosXOneAfterAnotherAndTheSkillEndsWithTheLast) {
    auto& boss = dynamic_cast<BossSkeletonController&>(SpawnBoss(kBossSkeleton, {6.f, 0.f, 0.f}));
    PastAppear(boss);
    Force(boss, 4);
    std::vector<std::pair<float, float>> hung; // time, x
    std::set<const BossGiantSword*> seen;
    float heroX = 0.f;
    ASSERT_TRUE(until(
        [&] {
            for (BossGiantSword* s : engine::findObjectsOfType<BossGiantSword>()) {
                // insert reports true only for an address not seen before, so a sword that hangs
                // for many frames is recorded once. This counts correctly as long as no sword
                // object is used twice within the skill.
                if (s->Hanging() && seen.insert(s).second) {
                    hung.emplace_back(Now(), s->transform().position().x);
                    heroX += 1.5f; // the hero walks on between swords
                    hero->transform().setPosition({heroX, 0.f, 0.f});
                }
            }
            return !InSkill(boss, 4);
        },
        10.f));
    const int count = SkillAt(boss.skill4Data.numberSword, 0);
    const float delay = SkillAt(boss.skill4Data.timeDelay, 0);
    ASSERT_EQ(static_cast<int>(hung.size()), count);
    for (int i = 0; i < count; ++i) {
        // Times are taken relative to the first sword, which removes the wind-up before it. Sword
        // 2, for example, is due two delays later and at x = 3, as the hero has taken two steps of
        // 1.5 by then.
        EXPECT_NEAR(hung[static_cast<std::size_t>(i)].first - hung[0].first, delay * static_cast<float>(i), 0.05f);
        EXPECT_NEAR(hung[static_cast<std::size_t>(i)].second, 1.5f * static_cast<float>(i), 0.01f);
    }
    // The skill outlasts its last sword by one delay: with three swords, the last hangs after two
    // delays and the skill ends after three.
    EXPECT_NEAR(Now() - hung[0].first, delay * static_cast<float>(count), 0.1f);
}

TEST(HandPlace, KeepsClearOfTheLastHandUnlessTheHeroStandsOnIt) {
    struct Row {
        float hero;
        bool hasLast;
        float last;
        float extra;
        float expected;
    };
    // Less than 2.5 from the last hand is too near, and the new one then goes 2.5 + extra away on
    // the hero's side: hero -1, last 0 and extra 0.3 give -2.8. In the first row last is 0 as
    // well, but hasLast is false, so it plays no part.
    const Row rows[] = {
        {1.f, false, 0.f, 0.5f, 1.f},   // the first hand rises under the hero
        {1.f, true, 0.f, 0.f, 2.5f},    // 1 right of the last: 2.5 .. 3.5 right of it
        {1.f, true, 0.f, 1.f, 3.5f},
        {-1.f, true, 0.f, 0.3f, -2.8f}, // the same on the left
        {2.5f, true, 0.f, 0.7f, 2.5f},  // exactly 2.5 away: under the hero
        {0.f, true, 0.f, 0.7f, 0.f},    // on the last hand: the same x
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(Attack5BossSkeletonAction::HandX(r.hero, r.hasLast, r.last, r.extra), r.expected)
            << "hero " << r.hero << " last " << r.last;
    }
}

TEST_F(BossSkills, HandsRiseOnTheirClockWhileTheBossIsFadedOut) {
    auto& boss = dynamic_cast<BossSkeletonController&>(SpawnBoss(kBossSkeleton, {6.f, 0.f, 0.f}));
    PastAppear(boss);
    // The time is taken before Force, since Force steps a frame that already belongs to the skill.
    const float start = Now();
    Force(boss, 5);
    std::vector<std::pair<float, float>> hands;
    std::set<const HandAttack5*> risen; // active in the last frame: a pooled hand may rise again
    float minAlpha = 1.f;
    ASSERT_TRUE(until(
        [&] {
            std::set<const HandAttack5*> now;
            for (HandAttack5* h : engine::findObjectsOfType<HandAttack5>()) {
                now.insert(h);
                if (!risen.contains(h)) {
                    hands.emplace_back(Now() - start, h->transform().position().x);
                    hero->transform().setPosition({hero->transform().position().x + 1.f, 0.f, 0.f});
                }
            }
            risen = now;
            // The lowest alpha over the whole skill is kept, because the boss is opaque again by
            // the time the skill ends and a check there could not tell that it had faded.
            minAlpha = std::min(minAlpha, boss.interfaceController->SkelAnimation()->skeleton().color().a);
            return !InSkill(boss, 5);
        },
        10.f));
    const int count = SkillAt(boss.skill5Data.numberSword, 0);
    const float delay = SkillAt(boss.skill5Data.timeDelay, 0);
    ASSERT_EQ(static_cast<int>(hands.size()), count);
    // After the 0.5 s fade-out, one hand every delay, each clear of the last (the hero walks on
    // by 1 unit a hand, so it stands too near the last one every time).
    EXPECT_NEAR(hands[0].first, 0.5f, 0.1f);
    for (std::size_t i = 1; i < hands.size(); ++i) {
        // Measuring from the first hand takes the fade-out and its frame error out of the sum,
        // which is why this tolerance can be tighter than the one above.
        EXPECT_NEAR(hands[i].first - hands[0].first, delay * static_cast<float>(i), 0.02f);
        EXPECT_GE(std::abs(hands[i].second - hands[i - 1].second), 2.5f);
    }
    // The last hand is followed by one more delay and then by 0.5 s, in which the boss fades back
    // in; its alpha must be 1 again at the end.
    EXPECT_NEAR(Now() - start - hands[0].first, delay * static_cast<float>(count) + 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(minAlpha, 0.f);
    EXPECT_FLOAT_EQ(boss.interfaceController->SkelAnimation()->skeleton().color().a, 1.f);
}

TEST_F(BossSkills, HandsRiseFromTheGroundWhereverItLies) {
    // A ground whose top lies at -1.22, as the zones' backgrounds have it.
    engine::Object& g = engine::Object::create("Ground");
    // The object's own position lies 0.5 below the top of the ground, so a hand placed at the
    // transform's y would come out too low.
    g.transform().setPosition({0.f, -1.72f, 0.f});
    auto& ground = g.addComponent<GroundController>();
    auto& background = engine::Object::create("Background").addComponent<BackgroundMovingController>();
    // The three objects are linked by hand, so that the ground can be reached from the
    // LevelController singleton through its background.
    background.groundController = &ground;
    LevelController::Instance().backgroundController = &background;
    auto& boss = dynamic_cast<BossSkeletonController&>(SpawnBoss(kBossSkeleton, {6.f, -1.22f, 0.f}));
    PastAppear(boss);
    Force(boss, 5);
    ASSERT_TRUE(until([&] { return !engine::findObjectsOfType<HandAttack5>().empty(); }, 2.f));
    // The ground height is checked on its own too, which tells a wrong ground from a misplaced
    // hand when the test fails.
    EXPECT_NEAR(ground.GetPositionGround(), -1.22f, 1e-5f);
    EXPECT_NEAR(engine::findObjectsOfType<HandAttack5>().front()->transform().position().y, -1.22f, 1e-5f);
}

TEST(AnubisLanding, TheLaserSweepNeverLandsOnTheHero) {
    struct Row {
        float boss, hero, cam;
        float expected;
    };
    // Arena -10 .. 10, view half width 8.
    const Row rows[] = {
        {5.f, 0.f, 0.f, -6.f},   // right half: near the view's left edge
        {-5.f, 0.f, 0.f, 6.f},   // left half: near its right edge
        {5.f, -6.5f, 0.f, -3.f}, // the hero stands there: 3 further in
        {-5.f, 6.5f, 0.f, 3.f},
        {0.f, 0.f, 4.f, 10.f},   // the middle counts as the left half; the view follows the camera
    };
    for (const Row& r : rows) {
        // A boss at 5 with the camera at 0 sees a left edge of -8 and lands 2 inside it, at -6. A
        // hero at -6.5 would be only 0.5 away, so the landing moves 3 further in, to -3. In the
        // last row the right edge is 4 + 8 = 12, and 2 inside that is 10, just within the arena.
        const float x = Attack4BossAnubisAction::LandingX(r.boss, r.hero, r.cam, 8.f, -10.f, 10.f);
        EXPECT_FLOAT_EQ(x, r.expected) << "boss " << r.boss << " hero " << r.hero;
        EXPECT_GE(std::abs(x - r.hero), 1.f);
    }
    // The landing lies 2 units from the given x towards the middle of the arena: 3 gives 1, and -3
    // gives -1.
    EXPECT_FLOAT_EQ(Attack5BossAnubisAction::LandingX(3.f, -10.f, 10.f), 1.f);
    EXPECT_FLOAT_EQ(Attack5BossAnubisAction::LandingX(-3.f, -10.f, 10.f), -1.f);
}

TEST_F(BossSkills, AnubisJumpsOntoTheHerosMiddleSideFacingIt) {
    AbsBossController& boss = SpawnBoss(kBossAnubis, {-6.f, 0.f, 0.f});
    PastAppear(boss);
    hero->transform().setPosition({4.f, 0.f, 0.f});
    const float start = Now();
    Force(boss, 5);
    // The hero at 4 stands right of the middle, so the landing is 2 units nearer the middle, at 2.
    ASSERT_TRUE(until([&] { return std::abs(boss.mTrans().position().x - 2.f) < 0.01f; }, 1.f));
    EXPECT_NEAR(Now() - start, 0.5f, 0.05f);
    EXPECT_EQ(boss.GetDirectionCurrent(), 1);
    ASSERT_TRUE(until([&] { return !InSkill(boss, 5); }, 10.f));
    EXPECT_GE(hero->hits, 1);
}

TEST_F(BossSkills, AnubisSweepsItsLaserFromTheFarEdgeOfTheViewAndPutsItAway) {
    auto& boss = dynamic_cast<BossAnubisController&>(SpawnBoss(kBossAnubis, {6.f, 0.f, 0.f}));
    PastAppear(boss);
    hero->transform().setPosition({-2.f, 0.f, 0.f});
    // The laser is dereferenced further down, so a missing one has to stop the test here.
    ASSERT_NE(boss.lazer.get(), nullptr);
    const float start = Now();
    Force(boss, 4);
    ASSERT_TRUE(until([&] { return boss.mTrans().position().x < 0.f; }, 1.f));
    EXPECT_NEAR(Now() - start, 0.5f, 0.05f);
    // No camera in this world: the view is taken round the hero, 8 units either side.
    EXPECT_GE(std::abs(boss.mTrans().position().x - hero->transform().position().x), 1.f);
    // The jump has taken the boss from the hero's right to its left, so it must have turned: 1
    // faces right, towards the hero.
    EXPECT_EQ(boss.GetDirectionCurrent(), 1);
    bool shown = false;
    ASSERT_TRUE(until(
        [&] {
            shown = shown || boss.lazer->object().activeSelf();
            return !InSkill(boss, 4);
        },
        8.f));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(boss.lazer->object().activeSelf());
    EXPECT_GE(hero->hits, 1);
}

TEST_F(BossSkills, TheAnubisVolleyFliesTheWayItFaces) {
    for (float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side);
        NewWave();
        // Side 1 puts the boss at -5, left of the hero, so it faces right; side -1 mirrors this.
        // Running both catches a volley with a fixed direction.
        AbsBossController& boss = SpawnBoss(kBossAnubis, {-5.f * side, 0.f, 0.f});
        PastAppear(boss);
        Force(boss, 2);
        ASSERT_TRUE(until([&] { return VlyBulletManager::instance().liveCount() > 0; }, 2.f));
        // A few more frames carry the bullets away from the boss, so that it is plain on which
        // side of it they fly.
        frames(5);
        // If no bullet were found the loop would check nothing and still pass; this flag rules
        // that out.
        bool any = false;
        for (VlyBullet* b : engine::findObjectsOfType<VlyBullet>()) {
            any = true;
            EXPECT_EQ(b->transform().position().x > boss.mTrans().position().x, side > 0);
        }
        EXPECT_TRUE(any);
        ASSERT_TRUE(until([&] { return !InSkill(boss, 2); }, 3.f));
        // Both rounds run in one world, so the first boss has to be gone before the second is
        // spawned.
        SimplePool::Despawn(&boss.object());
    }
}

TEST_F(BossSkills, AFrozenBatHoldsItsDashAndItsClock) {
    AbsBossController& bat = SpawnBoss(kBossBat, {6.f, 1.5f, 0.f});
    PastAppear(bat);
    Force(bat, 2);
    seconds(0.5f);
    bat.Freeze();
    // The freeze gets one frame to take hold before the position is noted as the reference.
    frames(1);
    const engine::Vec3 held = bat.mTrans().position();
    seconds(1.5f);
    // The positions are compared exactly, without a tolerance, because a frozen bat must not drift
    // at all.
    EXPECT_EQ(bat.mTrans().position(), held);
    EXPECT_TRUE(InSkill(bat, 2));
    seconds(1.f); // thawed: the flight goes on from where it stood
    EXPECT_LT(bat.mTrans().position().x, held.x);
    ASSERT_TRUE(until([&] { return !InSkill(bat, 2); }, 20.f));
}

TEST_F(BossSkills, APooledHandStrikesWithTheDamageOfTheBossThatRaisedIt) {
    auto* hand = SimplePool::Spawn<HandAttack5>("Prefabs/Enemy/Bosses/BossSkeletonHand", {}, 0.f, true);
    ASSERT_NE(hand, nullptr);
    hand->Init(10);
    SimplePool::Despawn(&hand->object());
    auto* again = SimplePool::Spawn<HandAttack5>("Prefabs/Enemy/Bosses/BossSkeletonHand", {}, 0.f, true);
    ASSERT_EQ(again, hand);
    again->Init(25);
    // A damage of 10 here would mean that the hand had kept the value of its first use in the
    // pool.
    EXPECT_EQ(again->boxAttack->m_damage, 25);
}

// Every skill of every boss, killed at several moments: nothing of it lives on.
struct MidSkill {
    int boss;
    int skill;
};

// The test framework builds a new fixture for each parameter, so every skill starts in a new
// BossWorld; the four moments of one skill share it.
class DeathMidSkill : public BossWorld, public ::testing::WithParamInterface<MidSkill> {};

TEST_P(DeathMidSkill, LeavesNoHitBoxRoutineTweenOrSwordBehind) {
    const MidSkill p = GetParam();
    // The moments are seconds after Force returns. A skill that is shorter has ended by then, and
    // the same checks must hold in that case too.
    for (float into : {0.3f, 1.2f, 2.6f, 4.5f}) {
        SCOPED_TRACE(into);
        NewWave();
        AbsBossController& boss = SpawnBoss(p.boss, {5.f, p.boss == kBossBat ? 1.5f : 0.f, 0.f});
        PastAppear(boss);
        Force(boss, p.skill);
        seconds(into);
        // Straight to no health: the skeleton boss takes no hit during its hands.
        boss.enemyParameter->HpCurrent = 0;
        // Health was set directly and no hit was dealt, so it is left to the state machine to
        // notice the death while these frames are stepped.
        frames(2);
        ASSERT_FALSE(boss.object().activeInHierarchy());
        EXPECT_FALSE(AnyBoxOpen(boss));
        EXPECT_FALSE(engine::Tweens::isTweening(engine::TweenTarget(boss.transform())));
        for (const auto& shot : boss.attackController->listWave) {
            EXPECT_FALSE(shot->shooting());
        }
        // Of the three bosses, this block concerns the bat alone; for the other two the pointer
        // cast gives null and it is skipped.
        if (auto* bat = dynamic_cast<BossBatEnemyController*>(&boss)) {
            EXPECT_FALSE(bat->bulletFake->activeSelf());
        }
        for (BossGiantSword* sword : engine::findObjectsOfType<BossGiantSword>()) {
            EXPECT_FALSE(sword->Hanging());
        }
        // The checks above see only the moment after death. A routine that had outlived the boss
        // would show up during the next 30 frames as a move or a lit warning.
        const float x = boss.mTrans().position().x;
        frames(30);
        EXPECT_FLOAT_EQ(boss.mTrans().position().x, x);
        EXPECT_FALSE(left->activeSelf() || right->activeSelf());
    }
}

// The upper bounds have to follow the number of skills of each boss: a skill added to a boss is
// not killed in this suite until its loop is raised.
std::vector<MidSkill> AllSkills() {
    std::vector<MidSkill> all;
    for (int s = 1; s <= 4; ++s) all.push_back({kBossBat, s});
    for (int s = 1; s <= 6; ++s) all.push_back({kBossSkeleton, s});
    for (int s = 1; s <= 5; ++s) all.push_back({kBossAnubis, s});
    return all;
}

// The test framework needs these names to be unique and free of spaces and punctuation; bat and
// skill 2 give BatSkill2.
std::string SkillName(const ::testing::TestParamInfo<MidSkill>& param) {
    const char* name = param.param.boss == kBossBat ? "Bat" : param.param.boss == kBossSkeleton ? "Skeleton" : "Anubis";
    return std::string(name) + "Skill" + std::to_string(param.param.skill);
}

INSTANTIATE_TEST_SUITE_P(Bosses, DeathMidSkill, ::testing::ValuesIn(AllSkills()), SkillName);

} // namespace
} // namespace boss_test
