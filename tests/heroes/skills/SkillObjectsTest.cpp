/*
 * Runs the heroes' skill objects in a small simulated battle. The tests spawn an object from the
 * pool by its template path, step the clock, and judge it by the hits an enemy recorded, by where
 * things moved and by whether the object is inactive again. Expected damage is worked out from the
 * database, so it follows changes in the skill data. The last test leaves the simulation aside and
 * checks that the frame tables name templates that exist.
 */
#include "SkillWorld.h"

#include "engine/core/Find.h"
#include "engine/core/Templates.h"
#include "foundation/core/effects/PlayEffectByFrame.h"
#include "heroes/skills/GiantSwordSkill.h"
#include "heroes/skills/HeroMoveSkills.h"
#include "heroes/skills/SkillColliderTemp.h"
#include "heroes/skills/SkillSoundControllers.h"
#include "heroes/skills/SwordRainControllers.h"

#include <cmath>

namespace skill_test {
namespace {

// One skill and its timetable, with both times counted from the spawn. Choose a hold that falls
// between two ticks, as 1.9 does between 1.5 and 2.0; on a tick, a single frame would decide the
// count.
struct TickCase {
    const char* name;
    const char* effect; // template path
    int idSkill;
    float hold;        // seconds the enemy stays inside
    int hits;          // first hit + ticks
    float releasedBy;  // seconds after the spawn: the object is back in its pool
};

// SkillWorld is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SkillBoxes : public SkillWorld, public ::testing::WithParamInterface<TickCase> {};

// The skill's power on the first hit, its power per tick after, both with the equipment's damage.
TEST_P(SkillBoxes, DealTheirDamagePerTickAndAreReleasedAfterTheirTime) {
    const TickCase& c = GetParam();
    Dummy& enemy = AddEnemy({0.8f, 0.8f, 0.f});
    engine::Object* fx = SimplePool::Spawn(c.effect, {0.f, 0.f, 0.f}, 0.f);
    ASSERT_NE(fx, nullptr);
    seconds(c.hold);
    // Asserted because the first hit is read right after; with an empty list that would be out of
    // bounds.
    ASSERT_EQ(static_cast<int>(enemy.hits.size()), c.hits) << c.name;
    const SkillData data = DataOf(c.idSkill);
    // The 7 is the equipment damage SkillWorld gives its hero. The hero's own damage of 100 does
    // not enter the sum, so a skill hit depends on the skill's power and the equipment alone.
    EXPECT_EQ(enemy.hits[0].damage, data.Power + 7) << c.name;
    for (std::size_t i = 1; i < enemy.hits.size(); ++i) EXPECT_EQ(enemy.hits[i].damage, data.PowerPertick + 7) << c.name;
    for (const Dummy::Hit& hit : enemy.hits) {
        EXPECT_EQ(hit.type, TYPE_TAKE_DAMAGE::SKILL);
        EXPECT_FALSE(hit.critical);
        EXPECT_FLOAT_EQ(hit.force, SkillOf(c.idSkill).Force);
    }
    // Steps only the rest of the time: for the spinning hammer 2.7 - 1.9 = 0.8 s.
    seconds(c.releasedBy - c.hold);
    EXPECT_FALSE(fx->activeSelf()) << c.name << ": released";
}

INSTANTIATE_TEST_SUITE_P(
    Skills, SkillBoxes,
    ::testing::Values(
        // Instant: once per activation, however long the enemy stays inside.
        TickCase{"ShieldBash", "Prefabs/Skill/Paladin/ShieldBash", 2, 0.3f, 1, 0.5f},
        TickCase{"HammerStrike", "Prefabs/Skill/Guardian/HammerStrike", 8, 0.3f, 1, 0.5f},
        // Lasting with TickTime 0.5 over 1.9 s: at 0, 0.5, 1.0 and 1.5; over after its 2.5 s.
        TickCase{"SpinningHammer", "Prefabs/Skill/Guardian/SpinningHammer", 10, 1.9f, 4, 2.7f},
        // Lasting with TickTime 0.3 over 1.0 s: at 0, 0.3, 0.6 and 0.9.
        TickCase{"BladeDance", "Prefabs/Skill/Paladin/BladeDance", 6, 1.f, 4, 3.2f}),
    [](const ::testing::TestParamInfo<TickCase>& p) { return std::string(p.param.name); });

TEST_F(SkillWorld, ACriticalSkillHitDealsHalfAsMuchAgain) {
    hero->roll = 0.f; // below the hero's 0.2
    Dummy& enemy = AddEnemy({0.8f, 0.8f, 0.f});
    SimplePool::Spawn("Prefabs/Skill/Paladin/ShieldBash", {0.f, 0.f, 0.f}, 0.f);
    seconds(0.1f);
    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_TRUE(enemy.hits[0].critical);
    // The bonus applies to power and equipment together, and the fraction is dropped: a power of
    // 94 gives 101 * 1.5 = 151.5, so 151.
    EXPECT_EQ(enemy.hits[0].damage, static_cast<int>(static_cast<float>(DataOf(2).Power + 7) * 1.5f));
}

TEST_F(SkillWorld, APauseHoldsTheTicksAndTheRelease) {
    Dummy& enemy = AddEnemy({0.8f, 0.8f, 0.f});
    engine::Object* fx = SimplePool::Spawn("Prefabs/Skill/Guardian/SpinningHammer", {0.f, 0.f, 0.f}, 0.f);
    seconds(0.7f); // hits at 0 and 0.5
    ASSERT_EQ(enemy.hits.size(), 2u);
    engine::Time::setTimeScale(0.f);
    // Far longer than the skill's 2.5 s, so a tick or release timer that ignored the time scale
    // would show up here.
    seconds(20.f);
    EXPECT_EQ(enemy.hits.size(), 2u) << "no tick while paused";
    EXPECT_TRUE(fx->activeSelf()) << "the pause does not eat the skill's time";
    engine::Time::setTimeScale(1.f);
    seconds(1.2f); // 1.0 and 1.5
    EXPECT_EQ(enemy.hits.size(), 4u);
    // Brings the unpaused time to 0.7 + 1.2 + 0.8 = 2.7 s, just past the skill's 2.5 s.
    seconds(0.8f);
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(SkillWorld, ASecondActivationHitsAgain) {
    Dummy& enemy = AddEnemy({0.8f, 0.8f, 0.f});
    engine::Object* fx = SimplePool::Spawn("Prefabs/Skill/Paladin/ShieldBash", {0.f, 0.f, 0.f}, 0.f);
    seconds(0.6f);
    ASSERT_FALSE(fx->activeSelf());
    // Getting the same object back is what gives the test its point: the enemy has not moved, so a
    // second hit requires that the object forgot whom it struck in its first activation.
    EXPECT_EQ(SimplePool::Spawn("Prefabs/Skill/Paladin/ShieldBash", {0.f, 0.f, 0.f}, 0.f), fx) << "reused";
    seconds(0.1f);
    EXPECT_EQ(enemy.hits.size(), 2u);
}

// The expected x values are listed in the order the points are returned, one whole row after
// another.
struct RainCase {
    const char* name;
    float cameraX;
    int numberWave;
    float shift;
    std::vector<float> xs;
};

TEST(SwordRain, RowsAreCentredOnTheCameraAndShiftedTowardTheRain) {
    const RainCase cases[] = {
        {"left to right", 0.f, 1, 1.f, {-3.f, -1.f, 1.f, 3.f, 5.f}},
        {"right to left", 0.f, 1, -1.f, {-5.f, -3.f, -1.f, 1.f, 3.f}},
        {"camera moved", 10.f, 1, 1.f, {7.f, 9.f, 11.f, 13.f, 15.f}},
        {"two rows at the same points", 0.f, 2, 1.f, {-3.f, -1.f, 1.f, 3.f, 5.f, -3.f, -1.f, 1.f, 3.f, 5.f}},
    };
    for (const RainCase& c : cases) {
        // Five swords spaced 2 apart lie at -4, -2, 0, 2 and 4 around the camera, and the shift
        // moves them all: with the camera at 10 and a shift of 1, the first is 10 - 4 + 1 = 7.
        const auto points = RainPoints(c.cameraX, c.numberWave, 5, 2.f, c.shift, 4.f);
        ASSERT_EQ(points.size(), c.xs.size()) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i].x, c.xs[i]) << c.name << " " << i;
            EXPECT_FLOAT_EQ(points[i].y, 4.f);
        }
    }
}

std::vector<GiantSwordSkill*> ActiveSwords() {
    std::vector<GiantSwordSkill*> out;
    for (GiantSwordSkill* s : engine::findObjectsOfType<GiantSwordSkill>()) out.push_back(s);
    return out;
}

TEST_F(SkillWorld, TheRainStartsItsSwordsOneByOneFromTheHerosSideAndTheyGoBack) {
    hero->object().transform().setPosition({-3.f, 0.f, 0.f}); // left of the camera at 0
    engine::Object* rain = SimplePool::Spawn("Prefabs/Skill/Paladin/SwordRain", {0.f, 0.f, 0.f}, 0.f);
    auto& controller = *rain->getComponent<Skill4Controller>();
    // Taken before a frame has passed, so the spawn itself must already have hung all the swords.
    // The pointers stay usable later because returned swords are deactivated, not destroyed.
    const auto swords = ActiveSwords();
    ASSERT_EQ(swords.size(), static_cast<std::size_t>(controller.numberSword));
    for (GiantSwordSkill* s : swords) {
        EXPECT_FALSE(s->isInit) << "hangs until its turn";
        EXPECT_FLOAT_EQ(s->transform().localEulerAngles().z, controller.angle) << "tilted toward the rain";
    }
    // One and a half delays is enough for the first sword to start and too short for the second.
    seconds(controller.delaySword * 1.5f);
    int started = 0;
    float firstX = 0.f;
    for (GiantSwordSkill* s : swords) {
        if (!s->isInit) continue;
        ++started;
        firstX = s->transform().position().x;
    }
    EXPECT_EQ(started, 1);
    EXPECT_LT(firstX, 0.f) << "the first sword falls on the hero's side";
    seconds(3.f);
    for (GiantSwordSkill* s : swords) EXPECT_FALSE(s->object().activeSelf()) << "every sword went back";
    EXPECT_FALSE(rain->activeSelf());
}

// Released before its routine ends, the rain takes back the swords it had not started: none is
// left hanging in the sky.
TEST_F(SkillWorld, ARainReleasedEarlyLeavesNoSwordHanging) {
    engine::Object* rain = SimplePool::Spawn("Prefabs/Skill/Paladin/SwordRain", {0.f, 0.f, 0.f}, 0.f);
    const auto swords = ActiveSwords();
    ASSERT_FALSE(swords.empty());
    // Early enough that some swords are still waiting their turn, which is the state the release
    // has to clean up.
    seconds(0.15f);
    SimplePool::Despawn(rain);
    seconds(0.1f);
    int left = 0;
    // The condition groups as active and not started, so this counts the swords still hanging. One
    // that is already falling may go on and return by itself, which the longer wait below
    // confirms.
    for (GiantSwordSkill* s : swords) left += s->object().activeSelf() && !s->isInit ? 1 : 0;
    EXPECT_EQ(left, 0);
    // An emptied list also keeps the next use of this pooled rain from handling swords that belong
    // to the previous one.
    EXPECT_TRUE(rain->getComponent<Skill4Controller>()->listSword.empty());
    seconds(3.f);
    for (GiantSwordSkill* s : swords) EXPECT_FALSE(s->object().activeSelf());
}

// A sword strikes only if its flight ends within its life: 0.3 s of 1 s does, while 1.2 s of 0.8 s
// does not.
struct SwordCase {
    const char* name;
    float timeMove;
    float timeDestroy;
    bool strikes;
};

TEST_F(SkillWorld, ASwordStrikesAfterItsFlightOrNeverWhenItsLifeIsShorter) {
    const SwordCase cases[] = {{"strikes", 0.3f, 1.f, true}, {"released while flying", 1.2f, 0.8f, false}};
    constexpr const char* kPath = "Test/GiantSwordBody";
    // Registers the path only if it is not there yet, so the test does not rely on being the first
    // to add it.
    if (!engine::Templates::has(kPath)) engine::Templates::add(kPath, BuildGiantSwordBody);
    for (const SwordCase& c : cases) {
        engine::Object* o = SimplePool::Spawn(kPath, {0.f, 0.f, 0.f}, 0.f);
        auto& sword = *o->getComponent<GiantSwordSkill>();
        sword.timeMove = c.timeMove;
        sword.timeDestroy = c.timeDestroy;
        // The flight time must be set before this call, because the start height is derived from
        // it: at a speed of 10, a flight of 0.3 s toward -1 starts at -1 + 3 = 2.
        sword.SetStartPos({2.f, -1.f, 0.f});
        EXPECT_NEAR(o->transform().position().y, -1.f + sword.speed * c.timeMove, 1e-4f) << c.name;
        sword.Init();
        bool struck = false;
        float struckAt = 0.f;
        // The cap of 200 frames ends the loop for a sword that is never released, and the last
        // expectation then reports it.
        for (int i = 0; i < 200 && o->activeSelf(); ++i) {
            frames(1);
            // Must come before the flag is updated: it stores the height of the first striking
            // frame only, and later frames leave it alone.
            if (!struck && sword.isEnableEffect) struckAt = o->transform().position().y;
            struck = struck || sword.isEnableEffect;
        }
        EXPECT_EQ(struck, c.strikes) << c.name;
        if (c.strikes) {
            EXPECT_NEAR(struckAt, -1.f, 0.3f) << c.name << ": strikes where it was aimed";
        }
        EXPECT_FALSE(o->activeSelf()) << c.name;
    }
}

// The sword body an enemy's skill uses deals no hero skill damage; the hero's sword does.
TEST_F(SkillWorld, TheEnemysSwordCarriesNoHeroSkillBox) {
    engine::Object& body = engine::Templates::build("EnemySword", BuildGiantSwordBody);
    EXPECT_EQ(body.getComponentInChildren<SkillColliderTemp>(true), nullptr);
    // The counterpart to the check above, which alone would also pass if no sword carried a box at
    // all.
    engine::Object* heroSword = SimplePool::Spawn("Prefabs/Skill/Paladin/GiantSword4", {0.f, 0.f, 0.f}, 0.f);
    ASSERT_NE(heroSword, nullptr);
    EXPECT_NE(heroSword->getComponentInChildren<SkillColliderTemp>(true), nullptr);
}

TEST_F(SkillWorld, TheFlyingSwordMovesOneMoreStepInItsReleaseFrame) {
    engine::Object* fx = SimplePool::Spawn("Prefabs/Skill/Paladin/HolySlash", {0.f, 0.f, 0.f}, 0.f);
    auto& sword = *fx->getComponent<HeroPaladin_Skill1_Sword>();
    float last = 0.f;
    while (fx->activeSelf()) {
        // Read before each step, so after the loop it holds the position at the start of the
        // release frame. A larger x afterwards proves there was movement within that frame.
        last = fx->transform().position().x;
        frames(1);
    }
    EXPECT_GT(fx->transform().position().x, last) << "moved in the frame it was released";
    // The flight lasts its time-out plus one step: with a speed of 10, a time-out of 0.5 s and a
    // step of 0.02 s it would cover 5.2. The margin allows for the frame on which the timer ends.
    EXPECT_NEAR(fx->transform().position().x, sword.speed * (sword.timeOut + engine::Time::kFixedDeltaTime), 0.25f);
}

TEST_F(SkillWorld, TheLeapKeepsTheHeroInsideTheArena) {
    hero->object().transform().setPosition({9.5f, 0.f, 0.f});
    engine::Object* fx = SimplePool::Spawn("Prefabs/Skill/Paladin/Whirlwind", {0.f, 0.f, 0.f}, 0.f);
    float maxX = 0.f;
    while (fx->activeSelf()) {
        frames(1);
        // Keeps the furthest point of the whole leap, so a brief step outside the arena is caught
        // even if the hero ends inside. 100 is beyond the side, which makes ClampX return the
        // furthest x allowed.
        maxX = std::max(maxX, hero->object().transform().position().x);
    }
    EXPECT_LE(maxX, hero->ClampX(100.f));
    EXPECT_FLOAT_EQ(hero->object().transform().position().x, hero->ClampX(100.f)) << "carried up to the side";
}

TEST(Lunge, GoesAheadOfTheHerosFacing) {
    struct Case {
        float facing, expected;
    } cases[] = {{1.f, 14.f}, {-1.f, 6.f}, {0.f, 3.f}};
    // From 10 with a reach of 4, facing right gives 14 and facing left gives 6. A facing of 0 has
    // no direction, and the last argument, 3, is returned instead.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LungeTarget(10.f, c.facing, 4.f, 3.f), c.expected) << c.facing;
}

// The frame tables spawn what exists, at frames the hero's skeletons have.
TEST_F(SkillWorld, EveryFrameTableEntryHasItsTemplateAndItsHitFrame) {
    for (const std::string& path : HeroSkillTemplatePaths()) EXPECT_TRUE(engine::Templates::has(path)) << path;
    for (const HeroTemplateDef& def : HeroTemplateDefinitions()) {
        engine::Object* made = engine::Templates::instantiate(def.path);
        ASSERT_NE(made, nullptr) << def.path;
        auto* player = made->getComponent<PlayEffectByFrame>();
        // Hero 3 must have no effect player at all, so its check ends here; the checks below would
        // read through a null pointer.
        if (def.idHero == 3) {
            EXPECT_EQ(player, nullptr) << "the ranged hero's skills shoot";
            continue;
        }
        ASSERT_NE(player, nullptr) << def.path;
        EXPECT_EQ(player->effects.size(), 7u) << def.path;
        for (const EffectData& effect : player->effects) {
            // Each effect has exactly one frame entry, and the assertion guards the reads of the
            // first one below.
            ASSERT_EQ(effect.frames.size(), 1u);
            EXPECT_TRUE(engine::Templates::has(effect.frames[0].FxObj)) << effect.frames[0].FxObj;
            EXPECT_GE(effect.frames[0].Frame, 0);
        }
    }
}

} // namespace
} // namespace skill_test
