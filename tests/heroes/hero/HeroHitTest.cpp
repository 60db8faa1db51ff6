/*
 * Checks both ends of a hit: what the hero's hit boxes and skills deal, and how the hero shows a
 * hit it takes. A box is handed a collider directly, works out damage, critical and push from its
 * hero, and passes them to the target, which records them. The hero's random source is scripted,
 * so each damage figure is exact. The remaining tests cover which saved skills a hero may keep and
 * which sound belongs to each move.
 */
#include "battle/combat/IHealth.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/ColliderTemp.h"
#include "heroes/hero/HeroSoundController.h"
#include "heroes/hero/InterfaceHeroController.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Keeps the values of the last hit only, so it must be read before the next one lands.
class Target final : public engine::Component, public IHealth {
public:
    // No hit deals -1, so this value still standing means that nothing struck.
    int damage = -1;
    bool critical = false;
    float force = 0.f;
    // Starts as the kind the box tests do not expect, so finding NORMAL proves that the hit wrote
    // it.
    TYPE_TAKE_DAMAGE type = TYPE_TAKE_DAMAGE::SKILL;
    void TakeDamage(int d, TYPE_TAKE_DAMAGE t, engine::Object*, bool c, float f, bool) override {
        damage = d;
        critical = c;
        force = f;
        type = t;
    }
};

// A hero with Damage 100, Critical 0.16 and equipment damage 20, whose rolls are scripted.
class RolledHero final : public AbsHeroController {
public:
    float roll = 0.5f;
    void Start() {
        Character c;
        c.ID = 1;
        c.HP = 1000;
        c.Damage = 100;
        c.Critical = 0.16f;
        heroParameter = std::make_unique<HeroParameter>();
        // The bonus fields run health, damage, defence, critical, so this adds 20 damage and makes
        // the total 120.
        heroParameter->Build(1, c, {0, 20, 0, 0.f}, nullptr);
        stateHeroParameter = std::make_unique<StateParameterHero>();
        stateHeroParameter->InitParameterState();
        // Reads the field at each draw, so a test can change the roll between hits without setting
        // the hero up again.
        randomSource = [this] { return roll; };
        isInit = true;
    }
};

class HeroHit : public ::testing::Test {
protected:
    // Clears the application's state after each test, while the runtime member is still alive.
    ~HeroHit() override { engine::Application::resetForTests(); }
    engine::Runtime runtime;
};

// An attack, the scripted roll, and the damage, critical flag and push that must reach the target.
struct BoxCase {
    TypeAttackHero type;
    float roll;
    int damage;
    bool critical;
    float force;
};

// A roll strictly below the critical chance of 0.16 is a critical and multiplies by 1.5: 0.1 turns
// 120 into 180, while exactly 0.16 stays at 120. The third hit has a factor of 1.3, so it deals
// 156, or 234 as a critical.
TEST_F(HeroHit, HitBoxesDealTheAttackFactorAndCriticalRolls) {
    using T = TypeAttackHero;
    // Damage 100 plus the 20 of the equipment.
    const BoxCase cases[] = {
        {T::ATTACK_NORMAL_1, 0.5f, 120, false, 1.f},  {T::ATTACK_NORMAL_2, 0.1f, 180, true, 1.f},
        {T::ATTACK_NORMAL_3, 0.5f, 156, false, 1.4f}, {T::ATTACK_NORMAL_3, 0.1f, 234, true, 1.4f},
        {T::DASH_ATTACK, 0.16f, 120, false, 1.7f},    {T::JUMP_ATTACK, 0.f, 180, true, 0.5f},
        {T::REVIVE, 1.f, 120, false, 1.5f},
    };
    auto& hero = engine::Object::create("Hero").addComponent<RolledHero>();
    hero.Start();
    engine::Object& enemy = engine::Object::create("Enemy");
    // The tag decides whether a box strikes; the object's name plays no part.
    enemy.setTag("Enemy");
    auto& body = enemy.addComponent<engine::BoxCollider2D>();
    auto& target = enemy.addComponent<Target>();
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto& box = engine::Object::create("Box").addComponent<ColliderTemp>();
        box.typeAttackHero = c.type;
        // The box takes its damage and roll from this hero, so it must be bound before the
        // contact.
        box.InitFirst(hero);
        hero.roll = c.roll;
        // Called directly in place of a physics contact, so no positions or steps are needed.
        box.onTriggerEnter2D(body);
        EXPECT_EQ(target.damage, c.damage);
        EXPECT_EQ(target.critical, c.critical);
        EXPECT_FLOAT_EQ(target.force, c.force);
        EXPECT_EQ(target.type, TYPE_TAKE_DAMAGE::NORMAL);
    }
}

TEST_F(HeroHit, HitBoxesLeaveWhatIsNoEnemyAlone) {
    auto& hero = engine::Object::create("Hero").addComponent<RolledHero>();
    hero.Start();
    // It has a collider and can take damage like the enemy above; only the tag is absent.
    engine::Object& other = engine::Object::create("Player");
    auto& body = other.addComponent<engine::BoxCollider2D>();
    auto& target = other.addComponent<Target>();
    auto& box = engine::Object::create("Box").addComponent<ColliderTemp>();
    box.InitFirst(hero);
    box.onTriggerEnter2D(body);
    EXPECT_EQ(target.damage, -1);
}

// A critical skill hit deals 1.5 x the hero's base damage whatever the skill's power.
TEST_F(HeroHit, SkillDamageRollsAgainstTheBaseDamage) {
    auto& hero = engine::Object::create("Hero").addComponent<RolledHero>();
    hero.Start();
    const Skill* skill = GameDatabase::Instance().skillConfigManager.GetSkillConfig(1);
    ASSERT_NE(skill, nullptr);
    // The expected figures come from the same configuration and saved level that the hero uses, so
    // retuning the skill does not break the test.
    const SkillData data = skill->GetSkillDataByLevel(PlayerPrefManager::GetLevelSkill(1));
    hero.roll = 0.5f;
    // Without a critical, the skill's own power replaces the hero's 100 and only the equipment's
    // 20 is added.
    EXPECT_FLOAT_EQ(hero.GetAttackDamage(1), static_cast<float>(data.Power + 20));
    EXPECT_FLOAT_EQ(hero.GetAttackDamagePerTick(*skill), static_cast<float>(data.PowerPertick + 20));
    hero.roll = 0.1f;
    EXPECT_FLOAT_EQ(hero.GetAttackDamage(1), 180.f) << "1.5 x Damage 120";
    // The roll is still a critical one here, so an unknown id has to give 0 and not 180.
    EXPECT_FLOAT_EQ(hero.GetAttackDamage(99999), 0.f) << "an unknown skill deals nothing";
}

TEST_F(HeroHit, AHitTintsTheHeroRedForAFifthOfASecond) {
    engine::Object& root = engine::Object::create("Hero");
    auto& skeleton = engine::Object::create("Skeleton", &root).addComponent<engine::SkeletonAnimation>("hero_paladin", "idle", true);
    auto& look = root.addComponent<InterfaceHeroController>();
    // The parts are joined by hand: the hero reaches its skeleton through the interface
    // controller.
    look.skelAnimation = &skeleton;
    auto& hero = root.addComponent<RolledHero>();
    hero.Start();
    hero.interfaceController = &look;
    hero.TakeDamage(50, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    EXPECT_EQ(skeleton.skeleton().additive(), (engine::Color{1.f, 0.f, 0.f, 1.f}));
    runtime.runFrames(6);
    EXPECT_EQ(skeleton.skeleton().additive(), (engine::Color{1.f, 0.f, 0.f, 1.f})) << "0.1 s in";
    // Sixteen frames in all. Six frames make 0.1 s, so this is about 0.27 s, past the tint's 0.2
    // s.
    runtime.runFrames(10);
    // Black adds nothing to the colours, so the hero looks normal again.
    EXPECT_EQ(skeleton.skeleton().additive(), engine::Color::black());
}

// The hero's number, the saved skill list and the part of it that must be kept.
struct OwnCase {
    const char* name;
    int hero;
    std::optional<std::vector<int>> saved;
    std::optional<std::vector<int>> kept;
};

// Foreign and unknown ids are dropped and the rest keep their order. When nothing of a filled list
// survives, as with 1 and 2 on hero 2, the hero's first two skills take its place. One survivor is
// enough to prevent that: 1 and 10 become just 10, with no filling up. An empty list is left
// empty.
TEST_F(HeroHit, SavedSkillsThatAreNotTheHerosAreDropped) {
    const OwnCase cases[] = {
        {"no save", 1, std::nullopt, std::nullopt},
        {"an empty save stays empty", 1, std::vector<int>{}, std::vector<int>{}},
        {"own skills stay in order", 1, std::vector<int>{3, 1}, std::vector<int>{3, 1}},
        {"an unknown id is dropped", 1, std::vector<int>{3, 4242, 1}, std::vector<int>{3, 1}},
        {"the default 1:2 on the Guardian is its first two", 2, std::vector<int>{1, 2}, std::vector<int>{8, 9}},
        {"the Guardian keeps its own beside a foreign one", 2, std::vector<int>{1, 10}, std::vector<int>{10}},
    };
    for (const OwnCase& c : cases) EXPECT_EQ(AbsHeroController::OwnSkills(c.hero, c.saved), c.kept) << c.name;
}

struct SoundCase {
    const char* name;
    // A reference, so the table must outlive the case.
    const IHeroSoundController& table;
    IHeroSoundController::Move move;
    // Empty means that the move is silent.
    std::optional<TYPE_SOUND> sound;
};

// Heroes may share sounds, so a HERO_1 sound in another hero's table is expected.
TEST(HeroSounds, TablesGiveEachMoveItsSound) {
    using M = IHeroSoundController::Move;
    using S = TYPE_SOUND;
    const SoundPaladinController paladin;
    const SoundGuardianController guardian;
    const SoundDavevaController daveva;
    const SoundCase cases[] = {
        {"paladin third hit", paladin, M::Attack3, S::HERO_1_SWORD_3},
        {"paladin skill 3 is silent", paladin, M::Skill3, std::nullopt},
        {"guardian hurt is the shared one", guardian, M::TakeDamage, S::HERO_1_TAKE_DAMAGE},
        {"guardian third hit is silent", guardian, M::Attack3, std::nullopt},
        {"guardian skill 3 shares skill 1's", guardian, M::Skill3, S::HERO_2_SKILL_1_1},
        {"guardian dies its own way", guardian, M::Die, S::HERO_2_DIE},
        {"daveva skill 2 is the jump's", daveva, M::Skill2, S::HERO_1_JUMP},
        {"everyone's jump attack", daveva, M::JumpAttack, S::HERO_1_SKILL_5},
    };
    for (const SoundCase& c : cases) EXPECT_EQ(c.table.SoundOf(c.move), c.sound) << c.name;
}

} // namespace
