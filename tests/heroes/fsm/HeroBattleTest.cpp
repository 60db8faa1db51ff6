#include "tests/heroes/fsm/HeroWorld.h"

#include "heroes/fsm/HeroFightActions.h"
#include "heroes/hero/AbsHeroColliderController.h"

namespace hero_test {
namespace {

class HeroBattle : public HeroWorld {};

// The hero, driven only by the controls' events, walks up to a dummy, jumps, lands and beats
// it with the combo, the attack button held down as a player would.
TEST_F(HeroBattle, WalksJumpsLandsAndKillsADummyWithTheCombo) {
    Spawn();
    Dummy& dummy = AddDummy(-4.6f);
    dummy.hp = 250; // five blows of a level-1 Paladin

    for (int i = 0; i < 20; ++i) {
        Post(EventID::GO_RIGHT_DOWN);
        frames(1);
        EXPECT_EQ(State(), "moving");
    }
    Post(EventID::GO_RIGHT_UP);
    frames(1);
    EXPECT_NEAR(X(), -6.f, 0.11f);
    EXPECT_EQ(State(), "idle");

    Post(EventID::JUMP_DOWN);
    frames(1);
    EXPECT_EQ(State(), "jumping");
    EXPECT_TRUE(until([&] { return State() == "idle"; }, 3.f)) << State();
    EXPECT_FLOAT_EQ(Y(), kGroundTop);

    std::vector<TypeAttackNormal> hits;
    auto& combo = static_cast<AttackHeroAction&>(*machine->attackAction);
    const bool killed = until(
        [&] {
            // The attack button is locked from a hit's end until the attack state is left.
            if (State() != "attack" || combo.canPlayNextSkill) Post(EventID::ATTACK_NORMAL_DOWN);
            if (hits.empty() || hits.back() != combo.currentSkill) hits.push_back(combo.currentSkill);
            return dummy.hp <= 0;
        },
        10.f);
    EXPECT_TRUE(killed) << dummy.blows.size() << " blows, the first " << (dummy.blows.empty() ? 0 : dummy.blows[0]);
    ASSERT_GE(dummy.blows.size(), 3u);
    const std::vector<TypeAttackNormal> chain(hits.begin(), hits.end());
    EXPECT_NE(std::find(chain.begin(), chain.end(), TypeAttackNormal::ATTACK_NORMAL_3), chain.end())
        << "the combo reached its third hit";
    EXPECT_NE(std::find(dummy.forces.begin(), dummy.forces.end(), 1.4f), dummy.forces.end()) << "the third hit's push";
}

// From the press to each hit's box: the first hit strikes at its animation's hit frame
// ("start_attack" of "attack1", 0.15 s), a press queued during a hit chains the next one at the
// hit's "end_attack" (0.3 s each for the first two), which then strikes at its own hit frame;
// each animation the chain starts may add up to one 0.02 s frame.
TEST_F(HeroBattle, EachComboHitStrikesAtItsHitFrameAfterThePress) {
    Spawn();
    auto& combo = static_cast<AttackHeroAction&>(*machine->attackAction);
    AbsHeroColliderController& boxes = *hero->collController;
    const struct {
        TypeAttackHero box;
        float at; // seconds after the first press
    } hits[] = {{TypeAttackHero::ATTACK_NORMAL_1, 0.15f}, {TypeAttackHero::ATTACK_NORMAL_2, 0.44f},
                {TypeAttackHero::ATTACK_NORMAL_3, 0.90f}};
    Post(EventID::ATTACK_NORMAL_DOWN);
    float t = 0.f;
    int started = 0;
    for (const auto& hit : hits) {
        ++started;
        while (!boxes.IsEnableCollider(hit.box) && t < 2.f) {
            frames(1);
            t += engine::Time::kFixedDeltaTime;
        }
        EXPECT_GE(t, hit.at - 0.005f) << "hit " << started;
        EXPECT_LE(t, hit.at + engine::Time::kFixedDeltaTime * static_cast<float>(started) + 0.005f) << "hit " << started;
        if (hit.box != TypeAttackHero::ATTACK_NORMAL_3) {
            Post(EventID::ATTACK_NORMAL_DOWN);
            EXPECT_TRUE(combo.hasNextSkill) << "queued from the hit frame on";
        }
    }
    EXPECT_TRUE(until([&] { return State() == "idle"; }, 2.f)) << "the chain stops after its third hit";
}

// Pushing against a dash stops it where it is and turns the hero; the push is used up, so the
// hero stands until a move is pressed again.
TEST_F(HeroBattle, PushingAgainstADashStopsItAndTheHeroStaysPut) {
    Spawn();
    Post(EventID::DASH_DOWN);
    frames(5);
    ASSERT_EQ(State(), "dash");
    Post(EventID::GO_LEFT_DOWN);
    frames(1);
    EXPECT_FALSE(Flags().isDash);
    EXPECT_FALSE(Flags().isGoLeft) << "the push is used up";
    EXPECT_LT(hero->mTrans().localScale().x, 0.f) << "turned to the push";
    const float x = X();
    frames(25);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_EQ(State(), "idle");
}

// A press queued during a hit that a dash then cut short is dropped when the next attack
// starts: kept, it would chain the next hit into nothing and hold the hero in the attack.
TEST_F(HeroBattle, AQueuedPressLeftByADashDoesNotLockTheNextAttack) {
    Spawn();
    auto& combo = static_cast<AttackHeroAction&>(*machine->attackAction);
    Post(EventID::ATTACK_NORMAL_DOWN);
    frames(1);
    ASSERT_EQ(State(), "attack");
    Post(EventID::ATTACK_NORMAL_DOWN);
    ASSERT_TRUE(combo.hasNextSkill) << "the press is queued";
    Post(EventID::DASH_DOWN);
    frames(1);
    ASSERT_EQ(State(), "dash");
    ASSERT_TRUE(until([&] { return State() == "idle"; }, 3.f)) << State();

    Post(EventID::ATTACK_NORMAL_DOWN);
    frames(1);
    ASSERT_EQ(State(), "attack");
    EXPECT_FALSE(combo.hasNextSkill);
    EXPECT_EQ(combo.currentSkill, TypeAttackNormal::ATTACK_NORMAL_1);
    EXPECT_TRUE(until([&] { return State() == "idle"; }, 3.f)) << "stuck in " << State();
}

} // namespace
} // namespace hero_test
