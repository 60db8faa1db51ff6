/*
 * Plays single enemies through their states on a stepped runtime and measures what their kinds do:
 * bobbing, firing, hanging, freezing, lunging and spitting. A typical test spawns an enemy through
 * the fixture, steps frames until a state, collider or bullet shows up, and then reads positions,
 * bullets or hits. States are recognised by comparing the state controller's current state with
 * its named ones, and the bite by whether the SKILL_1 collider is on. The times given to until are
 * upper limits, not expected durations.
 */
#include "enemies/core/EnemyWorld.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyObjectPool.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/kinds/bats/BigBat.h"
#include "enemies/kinds/bats/TinyBat.h"
#include "enemies/kinds/spiders/BigSpider01EnemyController.h"
#include "enemies/kinds/spiders/BigSpider02.h"
#include "enemies/kinds/spiders/GiantSpider.h"
#include "enemies/kinds/spiders/RopeSpider.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "enemies/projectiles/EnemyBulletTemplates.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "enemies/presentation/AbsHealthBar.h"
#include "enemies/presentation/EnemyBoxAttack.h"
#include "engine/core/Layers.h"
#include "foundation/core/enums/GameConst.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace enemy_test {
namespace {

constexpr int kBigSpider01 = 2;
constexpr int kBigSpider02 = 3;
constexpr int kGiantSpider = 4;
constexpr int kBigBat = 6;

// Compares the state objects themselves, not their types. Two empty refs would match as well, so
// the answer means something only once the enemy's states exist.
bool InState(const AbsEnemyController& e, const engine::Ref<AbsEnemyState>& state) {
    return e.stateController->currentState.get() == state.get();
}

// The one-shot or loop playing on the enemy's track 0.
std::string Playing(const AbsEnemyController& e) {
    // Nothing may be playing on the track; an empty name then makes a comparison fail instead of
    // reading through a null entry.
    const engine::TrackEntry* entry = e.interfaceController->SkelAnimation()->state().getCurrent(0);
    return entry ? entry->animationName() : std::string();
}

std::vector<VlyBullet*> Live(const char* prefab) { return VlyObjectPool::instance().GetActiveBulletsList(prefab); }

using Kinds = EnemyWorld;

TEST_F(Kinds, EveryKindSpawnsAsItsOwnControllerWithItsSkeleton) {
    struct Case {
        int id;
        const char* skeleton;
        // The lambdas below capture nothing, so they convert to this plain function pointer and
        // each row can carry its own type test.
        bool (*is)(AbsEnemyController&);
    };
    const Case cases[] = {
        {kBigSpider01, "enemy_big_spider_01", [](AbsEnemyController& e) { return dynamic_cast<BigSpider01EnemyController*>(&e) != nullptr; }},
        {kBigSpider02, "enemy_big_spider_02", [](AbsEnemyController& e) { return dynamic_cast<BigSpider02EnemyController*>(&e) != nullptr; }},
        {kGiantSpider, "enemy_giant_spider", [](AbsEnemyController& e) { return dynamic_cast<GiantSpiderEnemyController*>(&e) != nullptr; }},
        {kBigBat, "enemy_big_bat", [](AbsEnemyController& e) { return dynamic_cast<BigBatEnemyController*>(&e) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AbsEnemyController& e = Spawn(c.id, {4.f, 2.f, 0.f});
        EXPECT_TRUE(c.is(e));
        ASSERT_NE(e.interfaceController->SkelAnimation(), nullptr);
        EXPECT_EQ(e.interfaceController->SkelAnimation()->skeletonDataName(), c.skeleton);
        for (const char* name : {"start", "idle", "move", "damaged"}) EXPECT_GT(e.aniController->GetTimeAni(name), 0.f) << name;
        // A lower bound only, since level growth and the wave's health scale can lift the maximum
        // above the record's HP.
        EXPECT_GE(e.enemyParameter->HpMax(), GameDatabase::Instance().enemyConfigManager.GetEnemyConfig(c.id).HP);
    }
}

// For the battle's layer matrix: an enemy's bodies on "Enemy", its hit boxes on "EnemyAttack".
TEST_F(Kinds, EveryKindsBodiesAndHitBoxesStandOnTheirPhysicsLayers) {
    const int body = engine::Layers::define(GameConst::GameLayer::ENEMY);
    const int attack = engine::Layers::define(GameConst::GameLayer::ENEMY_ATTACK);
    for (const int id : {kBigSpider01, kBigSpider02, kGiantSpider, kBigBat}) {
        SCOPED_TRACE(id);
        AbsEnemyController& e = Spawn(id, {4.f, 2.f, 0.f});
        int hitBoxes = 0;
        // A std::function, because the lambda has to call itself by name to walk the whole tree.
        // An object belongs on the attack layer only if it carries an EnemyBoxAttack itself; being
        // a child of one is not enough.
        const std::function<void(const engine::Object&)> check = [&](const engine::Object& o) {
            const bool hitBox = o.getComponent<EnemyBoxAttack>() != nullptr;
            hitBoxes += hitBox ? 1 : 0;
            EXPECT_EQ(o.layer(), hitBox ? attack : body) << o.name();
            for (std::size_t i = 0; i < o.transform().childCount(); ++i) check(o.transform().child(i).object());
        };
        check(e.object());
        // Without this, a kind that has no hit box at all would pass the walk on its bodies alone.
        EXPECT_GT(hitBoxes, 0);
    }
}

TEST_F(Kinds, TheHealthBarShowsOnTheFirstHitAndShortensFromTheRight) {
    AbsEnemyController& spider = Spawn(kBigSpider01, {4.f, 0.f, 0.f});
    AbsHealthBar& bar = *spider.interfaceController->healthBar;
    ASSERT_NE(bar.go_healthBar, nullptr);
    EXPECT_FALSE(bar.go_healthBar->activeSelf());
    auto* fill = bar.transhealthFilter->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(fill, nullptr);
    // Taken at full health while the bar is still hidden, as the measure for the shortened bar.
    const engine::Bounds full = fill->bounds();
    ASSERT_TRUE(until([&] { return !spider.stateEnemyParameter->isAppear; }, 2.f));
    const int hp = spider.enemyParameter->HpMax();
    // With the defence added, exactly hp / 2 gets through. The division drops a half, so 101
    // health loses 50 and keeps 51; the expected width is therefore worked out from the health
    // left, not taken as one half.
    spider.TakeDamage(hp / 2 + spider.enemyParameter->Defense(), TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    EXPECT_TRUE(bar.go_healthBar->activeSelf());
    const engine::Bounds half = fill->bounds();
    // A left edge that stays put, together with the smaller width, means that the right edge is
    // the one that moved.
    EXPECT_NEAR(half.min.x, full.min.x, 1e-3f);
    const float left = static_cast<float>(spider.enemyParameter->HpCurrent) / static_cast<float>(hp);
    EXPECT_NEAR(half.size().x, full.size().x * left, 1e-3f);
    EXPECT_NEAR(full.size().x, 1.f, 1e-3f); // the kind's bar length
}

TEST_F(Kinds, BigBatBobsWithinItsRangeAndSinksFirst) {
    AbsEnemyController& bat = Spawn(kBigBat, {9.f, 2.f, 0.f});
    ASSERT_TRUE(until([&] { return InState(bat, bat.stateController->movingState); }, 3.f));
    // The height at which the move begins is the middle of the bob, and both limits below are
    // measured from it.
    const float start = bat.mTrans().position().y;
    frames(3);
    EXPECT_LT(bat.mTrans().position().y, start);
    float low = start, high = start;
    // Stops as soon as the bat leaves its moving state, so heights from an attack do not enter the
    // range.
    for (int i = 0; i < 100 && InState(bat, bat.stateController->movingState); ++i) {
        frames(1);
        low = std::min(low, bat.mTrans().position().y);
        high = std::max(high, bat.mTrans().position().y);
    }
    // The bat moves in whole steps and can pass its limit before it turns, so one step of travel
    // is allowed beyond kBob on either side.
    const float step = bat.enemyParameter->MoveSpeed() * engine::Time::kFixedDeltaTime;
    EXPECT_GE(low, start - MoveBigBatAction::kBob - step);
    EXPECT_LE(high, start + MoveBigBatAction::kBob + step);
}

TEST_F(Kinds, BigBatFiresItsFanOfWavesAtTheHeroOnItsAttack) {
    AbsEnemyController& bat = Spawn(kBigBat, {5.f, 2.f, 0.f});
    ASSERT_TRUE(until([&] { return !Live(kBatWaveBullet).empty(); }, 8.f));
    const std::vector<VlyBullet*> waves = Live(kBatWaveBullet);
    // The wait ends on the first frame with a live bullet, so the three waves must appear in the
    // same frame.
    ASSERT_EQ(waves.size(), 3u);
    std::vector<float> angles;
    for (VlyBullet* b : waves) {
        angles.push_back(b->m_angle);
        EXPECT_FLOAT_EQ(b->m_speed, 3.5f);
        EXPECT_EQ(b->damage, static_cast<float>(bat.enemyParameter->Damage()));
    }
    // Sorted so that the gaps and the middle wave do not depend on the order in which the pool
    // lists its bullets.
    std::sort(angles.begin(), angles.end());
    EXPECT_NEAR(angles[1] - angles[0], 14.f, 1e-3f);
    EXPECT_NEAR(angles[2] - angles[1], 14.f, 1e-3f);
    // Down and to the left, toward the hero.
    EXPECT_GT(angles[1], -360.f);
    EXPECT_LT(angles[1], -180.f);
    ASSERT_TRUE(until([&] { return hero->hits > 0; }, 4.f));
    // More than one wave may have landed by now, so only a whole multiple is asked for: at 20
    // damage a wave, 20, 40 and 60 all pass, while a partly reduced hit would leave a remainder.
    EXPECT_EQ(hero->damageTaken % bat.enemyParameter->Damage(), 0);
}

TEST_F(Kinds, ATinyBatKnockedOffItsBiteClosesItsFangsBeforeFlyingBackIn) {
    AbsEnemyController& bat = Spawn(kTinyBat, {4.f, 2.f, 0.f});
    // The open collider marks the middle of the bite, the moment at which the knock has to come.
    ASSERT_TRUE(until([&] { return bat.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1); }, 8.f));
    auto* swoop = dynamic_cast<AttackTinyBatAction*>(bat.stateController->attackAction.get());
    ASSERT_NE(swoop, nullptr);
    ASSERT_EQ(swoop->stateAttack, STATE_ATTACK_TINY_BAT::ATTACK);
    // Stands in for a knockback: one unit right and one up takes the bat away from the hero at the
    // origin, whatever its knockback force is.
    bat.mTrans().setPosition(bat.mTrans().position() + engine::Vec3{1.f, 1.f, 0.f});
    frames(1);
    // State and collider must both have changed within that one frame; fangs left open would let
    // the bat hit the hero on its way back in.
    EXPECT_EQ(swoop->stateAttack, STATE_ATTACK_TINY_BAT::MOVE_TO_HERO);
    EXPECT_FALSE(bat.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1));
}

TEST_F(Kinds, HangingSpiderDescendsThenAlternatesHeightsShootingAfterEachStop) {
    AbsEnemyController& spider = Spawn(kBigSpider02, {3.f, 3.f, 0.f});
    auto& s = dynamic_cast<BigSpider02EnemyController&>(spider);
    ASSERT_TRUE(until([&] { return !spider.stateEnemyParameter->isAppear; }, 5.f));
    // The entrance takes the spider one unit down, from its spawn height of 3 to about 2.
    EXPECT_NEAR(spider.mTrans().position().y, 2.f, 0.05f);
    // The hero is beyond its reach: it attacks on its clock all the same.
    ASSERT_TRUE(until([&] { return !Live(kSpiderVenomBullet).empty(); }, 6.f));
    // Read on the first frame that shows a bullet, so the whole volley of four must leave at once.
    EXPECT_EQ(Live(kSpiderVenomBullet).size(), 4u);
    // Three stops are the fewest that show both the change of height and the return to the first
    // one.
    const float heights[] = {s.POSITION_BIG_SPIDER_02_Y_TOP, s.POSITION_BIG_SPIDER_02_Y_BOTTOM, s.POSITION_BIG_SPIDER_02_Y_TOP};
    for (float h : heights) {
        // Waiting for the move first ties the reading to a new stop; waiting for idle alone could
        // be met by the idle state the spider is already in.
        ASSERT_TRUE(until([&] { return InState(spider, spider.stateController->movingState); }, 6.f));
        ASSERT_TRUE(until([&] { return InState(spider, spider.stateController->idleState); }, 6.f));
        // A stop may lie up to the offset above or below its nominal height; the small extra
        // covers float rounding.
        EXPECT_NEAR(spider.mTrans().position().y, h, s.POSITION_BIG_SPIDER_02_OFFSET + 1e-3f);
    }
    // At its low stop even its highest pick hangs within a jumping hero's strike (the ground
    // top at -1.22, the strike reaching 2.65 above it), or its wave could never be cleared.
    const float bodyHalf = 0.45f;
    // The limit is -1.22 + 2.65 = 1.43 for the body's lower edge, so with a half height of 0.45
    // the highest low stop may put the centre at 1.88 at most.
    EXPECT_LE(s.POSITION_BIG_SPIDER_02_Y_BOTTOM + s.POSITION_BIG_SPIDER_02_OFFSET - bodyHalf, -1.22f + 2.65f);
    // The thread runs from 2 above the spawn point to the body.
    const RopeSpider* rope = s.ropeSpider.get();
    ASSERT_NE(rope, nullptr);
    const engine::LineRenderer* line = rope->plasmaLine.get();
    ASSERT_EQ(line->positions.size(), 2u);
    // The upper end is 3 + 2 = 5: it stays tied to the spawn height although the body has moved
    // since.
    EXPECT_NEAR(line->positions[0].y, 5.f, 1e-4f);
    EXPECT_NEAR(line->positions[1].y, spider.mTrans().position().y + 0.42f, 0.05f);
}

TEST_F(Kinds, AReusedHangingSpiderContinuesItsAlternationAndStartsStill) {
    AbsEnemyController& spider = Spawn(kBigSpider02, {3.f, 3.f, 0.f});
    ASSERT_TRUE(until([&] { return InState(spider, spider.stateController->movingState); }, 10.f));
    // Killed in mid-move: the move must not carry the next spawn off.
    spider.TakeDamage(1000000, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, true);
    // Gives the death time to switch the object off, so that the pool can hand it out again.
    frames(2);
    ASSERT_FALSE(spider.object().activeInHierarchy());
    NewWave();
    AbsEnemyController& again = Spawn(kBigSpider02, {-3.f, 3.f, 0.f});
    // The pool must return the very same object; a new spider would carry nothing over and the
    // checks below would prove nothing.
    ASSERT_EQ(&again, &spider);
    ASSERT_TRUE(until([&] { return !again.stateEnemyParameter->isAppear; }, 5.f));
    EXPECT_NEAR(again.mTrans().position().y, 2.f, 0.05f);
    // The second spawn is on the other side of the hero, so a move left over from the first life
    // would show as a drift from x = -3 or from the height of 2.
    EXPECT_NEAR(again.mTrans().position().x, -3.f, 1e-3f);
    ASSERT_TRUE(until([&] { return InState(again, again.stateController->movingState); }, 10.f));
    ASSERT_TRUE(until([&] { return InState(again, again.stateController->idleState); }, 6.f));
    // Its first life went up: this move goes down.
    const auto& s = dynamic_cast<const BigSpider02EnemyController&>(again);
    EXPECT_NEAR(again.mTrans().position().y, s.POSITION_BIG_SPIDER_02_Y_BOTTOM, 0.2f + 1e-3f);
}

// A frozen enemy neither acts nor moves: the hanging spider's move between its heights holds
// for the freeze and goes on after it.
TEST_F(Kinds, AFrozenHangingSpiderHoldsItsMoveUntilTheFreezeEnds) {
    AbsEnemyController& spider = Spawn(kBigSpider02, {3.f, 3.f, 0.f});
    ASSERT_TRUE(until([&] { return InState(spider, spider.stateController->movingState); }, 10.f));
    // A few frames into the move, so the freeze catches the spider between its two heights.
    frames(3);
    spider.SetFreezeFlag(true);
    spider.Freeze();
    const float held = spider.mTrans().position().y;
    seconds(1.5f);
    // Compared without a tolerance of its own, since a held move must not creep at all.
    EXPECT_FLOAT_EQ(spider.mTrans().position().y, held);
    EXPECT_TRUE(InState(spider, spider.stateController->movingState));
    // At 1.5 s the freeze still had to hold, and at 1.5 + 0.6 = 2.1 s it must be over, so its
    // length is pinned between the two.
    seconds(0.6f);
    ASSERT_FALSE(spider.stateEnemyParameter->Freeze());
    ASSERT_TRUE(until([&] { return InState(spider, spider.stateController->idleState); }, 6.f));
    EXPECT_NE(spider.mTrans().position().y, held) << "the move ran on after the freeze";
}

TEST_F(Kinds, GiantSpiderLungesAtANearHeroOnlyInsideTheBite) {
    // Two units from the hero is inside the range of 2.5, so the spider picks its near attack.
    AbsEnemyController& spider = Spawn(kGiantSpider, {2.f, 0.f, 0.f});
    ASSERT_TRUE(until([&] { return InState(spider, spider.stateController->attackState); }, 5.f));
    EXPECT_EQ(Playing(spider), "skill1");
    const float before = spider.mTrans().position().x;
    frames(5); // before the "attack" event at 0.25 s
    EXPECT_FLOAT_EQ(spider.mTrans().position().x, before);
    ASSERT_TRUE(until([&] { return spider.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1); }, 1.f));
    // Positions are read as the bite's collider opens and as it closes, so their difference is the
    // travel inside the bite alone. The hero is to the left, which makes x fall and start minus
    // end positive.
    const float lungeStart = spider.mTrans().position().x;
    ASSERT_TRUE(until([&] { return !spider.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1); }, 1.f));
    const float lungeEnd = spider.mTrans().position().x;
    // Toward the hero at 10 units per second for the 0.3 s window.
    EXPECT_NEAR(lungeStart - lungeEnd, 3.f, 0.25f);
    frames(3);
    // Once the collider has closed the spider must stay where it is, though its attack may still
    // be playing.
    EXPECT_FLOAT_EQ(spider.mTrans().position().x, lungeEnd);
    EXPECT_GT(hero->hits, 0);
}

TEST_F(Kinds, GiantSpiderSpitsAtAFarHeroEveryFourSeconds) {
    AbsEnemyController& spider = Spawn(kGiantSpider, {9.f, 0.f, 0.f});
    // The hero keeps 8 units ahead of it.
    auto keepAway = [&] { hero->transform().setPosition({spider.mTrans().position().x - 8.f, 3.f, 0.f}); };
    std::vector<float> starts;
    bool was = false;
    for (float t = 0.f; t < 10.f; t += engine::Time::kFixedDeltaTime) {
        // The hero is moved before each frame, so a spider that walks toward him does not come
        // into biting range.
        keepAway();
        frames(1);
        const bool attacking = InState(spider, spider.stateController->attackState);
        // Only the change into the attack state is recorded; without the memory of the last frame,
        // each frame of one attack would count as a start.
        if (attacking && !was) {
            starts.push_back(t);
            EXPECT_EQ(Playing(spider), "skill2");
        }
        was = attacking;
    }
    ASSERT_GE(starts.size(), 2u);
    const float skill2 = spider.aniController->GetTimeAni("skill2");
    // The wait runs after the clip, so start to start is the sum of the two: a 1 s clip and a 4 s
    // wait would put the starts 5 s apart. The tolerance allows for starts being seen only at
    // whole frames.
    EXPECT_NEAR(starts[1] - starts[0], skill2 + GiantSpiderEnemyController::ATTACK_TIME_FAR, 0.1f);
    EXPECT_EQ(hero->hits, 0);
}

TEST_F(Kinds, GiantSpiderTakesTheFarRulesAtExactlyItsAttackRange) {
    // The hero stands at x = 0, so the distance is exactly 2.5. No frame is stepped in this test,
    // which keeps the spider from walking off that value.
    AbsEnemyController& spider = Spawn(kGiantSpider, {2.5f, 0.f, 0.f});
    auto* action = dynamic_cast<AttackGiantSpiderAction*>(spider.stateController->attackAction.get());
    ASSERT_NE(action, nullptr);
    // The near test is strict: 2.5 already counts as far and gives ATTACK_2, while 2.49 gives
    // ATTACK_1.
    EXPECT_EQ(action->GetTypeAttack(), TYPE_ATTACK_GIANT_SPIDER::ATTACK_2);
    spider.mTrans().setPosition({2.49f, 0.f, 0.f});
    EXPECT_EQ(action->GetTypeAttack(), TYPE_ATTACK_GIANT_SPIDER::ATTACK_1);
}

} // namespace
} // namespace enemy_test
