#include "tests/heroes/fsm/HeroWorld.h"

#include "heroes/fsm/HeroFightActions.h"

#include <functional>

namespace hero_test {
namespace {

using E = EventID;

// One scripted input sequence: what is posted before each step (an empty list posts
// nothing), then the state the machine must end in.
struct Script {
    const char* name;
    std::vector<std::vector<E>> steps;
    const char* endState;
    std::function<void(HeroWorld&)> check = nullptr;
};

class HeroPriorities : public HeroWorld {};

TEST_F(HeroPriorities, ScriptedInputsEndInTheRightState) {
    const Script scripts[] = {
        {"right held and attack: the attack wins over walking", {{E::GO_RIGHT_DOWN, E::ATTACK_NORMAL_DOWN}}, "attack"},
        {"attack and dash together: the dash is the last to fire", {{E::ATTACK_NORMAL_DOWN, E::DASH_DOWN}}, "dash",
         [](HeroWorld& w) { EXPECT_FALSE(w.Flags().isAttackNormal) << "the attack passed through and ended"; }},
        {"walking, then dash and jump together: dash", {{E::GO_RIGHT_DOWN}, {E::DASH_DOWN, E::JUMP_DOWN}}, "dash",
         [](HeroWorld& w) { EXPECT_FALSE(w.Flags().isJump) << "the dash clears the jump"; }},
        {"dash into attack", {{E::DASH_DOWN}, {}, {E::ATTACK_NORMAL_DOWN}}, "dash attack"},
        {"jump then attack: the jump attack holds the height", {{E::JUMP_DOWN}, {}, {}, {}, {E::ATTACK_NORMAL_DOWN}, {}},
         "jumping", [](HeroWorld& w) {
             auto& attack = static_cast<JumpingAttackHeroAction&>(*w.machine->jumpingAttackAction);
             EXPECT_FALSE(attack.canJumpAttack);
             const float y = w.Y();
             w.frames(3);
             EXPECT_FLOAT_EQ(w.Y(), y);
         }},
        {"a skill during the combo waits one step for the attack to clear",
         {{E::ATTACK_NORMAL_DOWN}, {}, {}, {E::SKILL_1, E::ATTACK_NORMAL_DOWN}}, "attack",
         [](HeroWorld& w) {
             EXPECT_FALSE(w.Flags().isAttackNormal) << "the skill rule cleared the attack";
             w.frames(1);
             EXPECT_EQ(w.State(), "skill");
             EXPECT_TRUE(w.Flags().isImmortal);
         }},
        {"a skill in the air waits for the landing", {{E::JUMP_DOWN}, {}, {E::SKILL_1}, {}}, "jumping",
         [](HeroWorld& w) {
             EXPECT_TRUE(w.Flags().isJump);
             EXPECT_TRUE(w.until([&] { return w.State() == "skill"; }, 2.f));
         }},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.name);
        Spawn();
        for (const auto& posts : s.steps) {
            for (E e : posts) Post(e);
            frames(1);
        }
        EXPECT_EQ(State(), s.endState);
        if (s.check) s.check(*this);
        engine::Object::destroy(&hero->object());
        frames(1);
    }
}

// A lethal hit and a skill press in the same step: the death is final for the step, so the
// hero does not cast at 0 health and the level hears of one death only.
TEST_F(HeroPriorities, DeathDuringADashIsFinalAndReportedOnce) {
    Spawn();
    Post(E::DASH_DOWN);
    frames(1);
    ASSERT_EQ(State(), "dash");
    hero->TakeDamage(1000000, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    Post(E::SKILL_1);
    frames(1);
    EXPECT_EQ(State(), "die");
    EXPECT_TRUE(Flags().isDie);
    seconds(3.f);
    EXPECT_EQ(State(), "die");
    EXPECT_EQ(level->numberRevive, 1) << "one death, one revive offer";
    EXPECT_EQ(level->openedPanel(), LevelController::EndPanel::Revive);

    level->Revive();
    EXPECT_TRUE(until([&] { return State() == "idle"; }, 3.f)) << State();
    EXPECT_EQ(hero->heroParameter->Hp, static_cast<int>(static_cast<float>(hero->heroParameter->HpMax) * 0.4f));
    EXPECT_FALSE(Flags().isDie);
}

// A hero at 0 health in the step its level is won: die is tested before win, so the step
// passes through the death and ends in the win pose, for good, with no revive offer.
TEST_F(HeroPriorities, ZeroHealthInAWonLevelPassesThroughDeathIntoTheWin) {
    Spawn();
    Post(E::GO_RIGHT_DOWN);
    frames(1);
    ASSERT_EQ(State(), "moving");
    level->NextWave(); // no wave left: the win begins
    hero->heroParameter->Hp = 0;
    level->isWin = true;
    frames(1);
    EXPECT_EQ(State(), "win");
    EXPECT_TRUE(Flags().isDie) << "the die state was passed through";
    seconds(3.f);
    EXPECT_EQ(State(), "win");
    EXPECT_NE(level->openedPanel(), LevelController::EndPanel::Revive);
}

TEST_F(HeroPriorities, TheWonLevelEndsInTheWinPose) {
    Spawn();
    level->isWin = true;
    frames(1);
    EXPECT_EQ(State(), "win");
    Post(E::GO_RIGHT_DOWN);
    frames(5);
    EXPECT_EQ(State(), "win") << "no way out";
}

struct MoveCase {
    const char* name;
    float startX;
    std::vector<E> held;
    float seconds;
    float expectX;
};

TEST_F(HeroPriorities, WalkingStaysWithinTheBorders) {
    // MoveSpeed 5 at level 1 of the default skin.
    const MoveCase cases[] = {
        {"right for half a second", -8.f, {E::GO_RIGHT_DOWN}, 0.5f, -5.5f},
        {"left into the left border", -8.f, {E::GO_LEFT_DOWN}, 1.f, -10.f},
        {"right into the right border", 9.f, {E::GO_RIGHT_DOWN}, 1.f, 10.f},
        {"both held: right wins", -8.f, {E::GO_LEFT_DOWN, E::GO_RIGHT_DOWN}, 0.2f, -7.f},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Spawn("Prefabs/Hero/Paladin", 1, {c.startX, kGroundTop, 0.f});
        const int steps = static_cast<int>(c.seconds / engine::Time::kFixedDeltaTime + 0.5f);
        for (int i = 0; i < steps; ++i) {
            for (E e : c.held) Post(e);
            frames(1);
        }
        Post(E::GO_LEFT_UP);
        Post(E::GO_RIGHT_UP);
        frames(1);
        EXPECT_NEAR(X(), c.expectX, 0.11f);
        EXPECT_FLOAT_EQ(Y(), kGroundTop) << "on the ground line";
        EXPECT_EQ(State(), "idle");
        engine::Object::destroy(&hero->object());
        frames(1);
    }
}

TEST_F(HeroPriorities, DashCoversOneMoveSpeedAndStopsAtTheBorder) {
    Spawn("Prefabs/Hero/Paladin", 1, {8.f, kGroundTop, 0.f});
    Post(E::DASH_DOWN);
    seconds(0.6f);
    EXPECT_NEAR(X(), 10.f, 1e-3f) << "two units to the border";
    EXPECT_FALSE(Flags().isDash);
    EXPECT_EQ(State(), "idle");
    Post(E::DASH_DOWN);
    frames(3);
    EXPECT_NEAR(X(), 10.f, 1e-3f) << "a dash into the border does not move";
    EXPECT_FALSE(Flags().isDash);
}

TEST_F(HeroPriorities, AJumpLandsOnTheGroundLine) {
    Spawn();
    Post(E::JUMP_DOWN);
    float top = Y();
    EXPECT_TRUE(until([&] {
        top = std::max(top, Y());
        return !Flags().isJump;
    }, 3.f));
    EXPECT_GT(top, kGroundTop + 2.f) << "a real jump";
    EXPECT_FLOAT_EQ(Y(), kGroundTop);
    frames(1);
    EXPECT_EQ(State(), "idle");
}

TEST_F(HeroPriorities, AHeroSpawnedInTheAirFallsOntoTheGround) {
    Spawn("Prefabs/Hero/Paladin", 1, {0.f, 3.f, 0.f});
    EXPECT_FLOAT_EQ(Y(), kGroundTop);
}

} // namespace
} // namespace hero_test

namespace hero_test {
namespace {

class HeroSkills : public HeroWorld {};

// Skill 1 is instant: it ends when its animation completes, and the hero stays immortal for a
// second after.
TEST_F(HeroSkills, AnInstantSkillEndsWithItsAnimationAndKeepsTheHeroImmortalASecond) {
    Spawn();
    Post(EventID::SKILL_1);
    frames(1);
    ASSERT_EQ(State(), "skill");
    EXPECT_TRUE(Flags().isImmortal);
    const int hp = hero->heroParameter->Hp;
    hero->TakeDamage(500, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    EXPECT_EQ(hero->heroParameter->Hp, hp) << "immortal while casting";
    EXPECT_TRUE(until([&] { return State() == "idle"; }, 2.f)) << State();
    EXPECT_TRUE(Flags().isImmortal);
    seconds(1.1f);
    EXPECT_FALSE(Flags().isImmortal);
}

// The wait that ends the immortality dies with the hero's object; it must not leave the hero
// immortal when it comes back.
TEST_F(HeroSkills, ARemovedHeroLeavesNoImmortalityBehind) {
    Spawn();
    Post(EventID::SKILL_1);
    frames(1);
    ASSERT_TRUE(until([&] { return State() == "idle"; }, 2.f));
    ASSERT_TRUE(Flags().isImmortal);
    hero->object().setActive(false);
    EXPECT_FALSE(Flags().isImmortal);
    hero->object().setActive(true);
    seconds(1.5f);
    EXPECT_FALSE(Flags().isImmortal);
}

} // namespace
} // namespace hero_test
