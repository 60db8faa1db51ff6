#include "tests/heroes/fsm/HeroWorld.h"

#include "heroes/fsm/HeroFightActions.h"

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
