/*
 * Follows the hawk from the arrow that calls it to the end of its flight. An arrow leaving through
 * the top spawns a bird and takes the bird's side from NextDirection(), whose state is shared
 * between arrows. The bird sweeps between x = 15 and x = -15, counts its crossings in
 * tempNumberDash and turns at each line until m_numberWayDash is reached. The tests either step
 * the scene or call UpdateMoving() directly to control the frame length.
 */
#include "RangedScene.h"

#include "engine/core/Find.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/data/GameDatabase.h"
#include "heroes/ranged/BirdAttackDash.h"
#include "heroes/ranged/VlyBulletHero.h"

#include <vector>

namespace {

using ranged_test::FakeEnemy;
using ranged_test::RangedScene;

class HuntingBird : public RangedScene {
protected:
    BirdAttackDash& bird(int dashes) {
        auto& b = *SimplePool::Spawn<BirdAttackDash>(RangedTemplates::kHawk);
        b.m_numberWayDash = dashes;
        b.m_speed = 10.f;
        return b;
    }
    static bool flying(const BirdAttackDash& b) { return b.object().activeInHierarchy(); }
};

TEST_F(HuntingBird, SidesAlternateFromTheRightInAFreshGame) {
    // Each call flips the state that the next call sees. The first -1 stands for a bird that
    // starts on the right and flies left.
    EXPECT_EQ(VlyBulletSkill7Hero::NextDirection(), -1);
    EXPECT_EQ(VlyBulletSkill7Hero::NextDirection(), 1);
    EXPECT_EQ(VlyBulletSkill7Hero::NextDirection(), -1);
}

TEST_F(HuntingBird, EachArrowLeavingThroughTheTopSendsOneBirdFromAlternateSides) {
    for (int i = 0; i < 2; ++i) {
        auto& arrow = dynamic_cast<VlyBulletSkill7Hero&>(take(RangedTemplates::kArrowHawk, {0.f, 5.f, 0.f}));
        arrow.Init(nullptr);
        arrow.Shot({.speed = 20.f, .angle = 0.f});
        frames(10);
        EXPECT_FALSE(live(arrow));
        const auto birds = engine::findObjectsOfType<BirdAttackDash>();
        // The first bird is still crossing when the second arrow leaves, so the count grows to 2.
        // back() relies on the newest bird being listed last.
        ASSERT_EQ(birds.size(), static_cast<std::size_t>(i + 1));
        const BirdAttackDash& b = *birds.back();
        EXPECT_EQ(b.direction, i == 0 ? -1 : 1);
        // Both birds carry the same two turning points; direction alone decides the side they
        // start from, and the sign of the x scale mirrors the picture to match.
        EXPECT_EQ(b.posStart, (engine::Vec3{15.f, 2.5f, 0.f}));
        EXPECT_EQ(b.posEnd, (engine::Vec3{-15.f, 2.5f, 0.f}));
        EXPECT_EQ(b.transform().localScale().x, i == 0 ? 1.f : -1.f);
        EXPECT_NEAR(b.transform().position().y, 2.5f, 1e-5f);
    }
}

TEST_F(HuntingBird, LeavesAfterItsCrossings) {
    struct Case {
        int dashes;
        float leavesAfter; // seconds
    };
    // At 10 units a second the sweep between the turning points (30 units) takes 3 s.
    for (Case c : {Case{1, 3.f}, Case{2, 6.f}}) {
        BirdAttackDash& b = bird(c.dashes);
        b.Init(-1);
        // The checks sit 0.1 s before and after the expected end. With two dashes the count reads
        // 1 at 5.9 s, and 2 once the bird has gone at 6.1 s. Init has to start it from zero, since
        // a bird can come from the pool with an old count.
        seconds(c.leavesAfter - 0.1f);
        EXPECT_TRUE(flying(b)) << c.dashes;
        EXPECT_EQ(b.tempNumberDash, c.dashes - 1) << c.dashes;
        seconds(0.2f);
        EXPECT_FALSE(flying(b)) << c.dashes;
        EXPECT_EQ(b.tempNumberDash, c.dashes) << c.dashes;
    }
}

TEST_F(HuntingBird, ItsTalonsStrikeEachEnemyOnceAFlightWithTheHawkSkillsPower) {
    hero(10, 0.f);
    FakeEnemy& low = enemy({0.f, 2.5f, 0.f});
    FakeEnemy& high = enemy({6.f, 2.8f, 0.f});
    FakeEnemy& ground = enemy({3.f, -1.f, 0.f});
    BirdAttackDash& b = bird(2);
    b.Init(-1);
    seconds(6.1f);
    const Skill* hawk = GameDatabase::Instance().skillConfigManager.GetSkillConfig(RangedTemplates::kSkillHawk);
    ASSERT_NE(hawk, nullptr);
    // The expected damage is the skill's power at level 1, not the hero's own damage of 10.
    const int power = hawk->GetSkillDataByLevel(1).Power;
    for (FakeEnemy* e : {&low, &high}) {
        EXPECT_EQ(e->damages, std::vector<int>{power}) << "once, though the bird crossed it twice";
        EXPECT_EQ(e->types, std::vector<TYPE_TAKE_DAMAGE>{TYPE_TAKE_DAMAGE::SKILL});
    }
    EXPECT_TRUE(ground.damages.empty()) << "below its flight";
}

TEST_F(HuntingBird, AShortFrameAfterAnOvershootDoesNotTurnItBackOut) {
    BirdAttackDash& b = bird(3);
    b.Init(1);
    b.transform().setPosition({14.9f, 2.5f, 0.f});
    // 14.9 + 0.5 = 15.4 is put back to exactly 15 as the bird turns. Left at 15.4, the next step
    // of 0.01 would still end beyond the line, count another crossing and turn the bird outward
    // again.
    b.UpdateMoving(0.05f); // half a unit past the line
    EXPECT_EQ(b.tempNumberDash, 1);
    EXPECT_EQ(b.direction, -1);
    EXPECT_FLOAT_EQ(b.transform().position().x, 15.f);
    EXPECT_EQ(b.transform().localScale().x, 1.f);
    b.UpdateMoving(0.001f);
    EXPECT_EQ(b.tempNumberDash, 1);
    EXPECT_EQ(b.direction, -1);
    EXPECT_LT(b.transform().position().x, 15.f);
}

} // namespace
