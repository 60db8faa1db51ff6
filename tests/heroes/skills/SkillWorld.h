/*
 * Gives the skill tests a small battle to run in: a hero with fixed figures, enemies that only
 * record what hits them, and a runtime stepped by hand. The fixture registers the templates,
 * builds the hero and hands it to the scene, so a test only has to add enemies, spawn a skill and
 * step the time. Expected values come from the game database at the player's saved skill level,
 * through two static helpers.
 */
#pragma once

#include "battle/combat/IHealth.h"
#include "battle/scene/ScenePlayController.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/skills/HeroSkillTemplates.h"
#include "heroes/templates/HeroTemplates.h"
#include "support/Steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace skill_test {

// A hero with set stats and a fixed critical roll, standing at the origin facing right.
class TestHero final : public AbsHeroController {
public:
    // Creates the parameter objects, so it has to run before anything reads the hero's figures.
    void Start(int damage, int damageEquip, float critical) {
        heroParameter = std::make_unique<HeroParameter>();
        heroParameter->Damage = damage;
        heroParameter->damageEquipBonus = damageEquip;
        heroParameter->Critical = critical;
        heroParameter->HpMax = heroParameter->Hp = 1000;
        stateHeroParameter = std::make_unique<StateParameterHero>();
        // Reads the roll at each call instead of copying it, so a test can change it after the
        // hero has started.
        randomSource = [this] { return roll; };
    }
    // Above the critical chance of 0.2 that the fixture sets, so hits are ordinary unless a test
    // lowers it.
    float roll = 0.5f;
};

// An enemy that counts what hits it.
class Dummy final : public engine::Component, public IHealth {
public:
    struct Hit {
        int damage;
        TYPE_TAKE_DAMAGE type;
        bool critical;
        float force;
    };
    std::vector<Hit> hits;
    // Takes no health away, so the enemy cannot die and go on to miss later ticks.
    void TakeDamage(int damage, TYPE_TAKE_DAMAGE type, engine::Object*, bool isCritical, float force, bool) override {
        hits.push_back({damage, type, isCritical, force});
    }
};

// The battle's bare bones on the headless runtime: the scene root with its hero, and the
// skill templates.
class SkillWorld : public ::testing::Test {
public:
    SkillWorld() {
        engine::Random::seed(3);
        RegisterHeroTemplates();
        RegisterHeroSkills();
        engine::Object& h = engine::Object::create("Hero");
        h.setTag(std::string(GameConst::GameTag::PLAYER));
        hero = &h.addComponent<TestHero>();
        hero->Start(100, 7, 0.2f);
        scene = &engine::Object::create("Scene").addComponent<ScenePlayController>();
        scene->heroController = hero;
    }
    ~SkillWorld() override {
        // The time scale is shared by all tests, so one that stops while paused must not leave the
        // next one frozen. The runtime is still alive here, as members are destroyed after this
        // body.
        engine::Time::setTimeScale(1.f);
        engine::Application::resetForTests();
    }

    Dummy& AddEnemy(engine::Vec3 at) {
        engine::Object& e = engine::Object::create("Enemy");
        e.setTag(std::string(GameConst::GameTag::ENEMY));
        e.transform().setPosition(at);
        e.addComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 0.6f}, engine::Vec2{0.f, 0.3f}).setTrigger(true);
        return e.addComponent<Dummy>();
    }

    // The lookup is dereferenced at once, so the id must exist in the database.
    static const Skill& SkillOf(int id) { return *GameDatabase::Instance().skillConfigManager.GetSkillConfig(id); }
    static SkillData DataOf(int id) { return SkillOf(id).GetSkillDataByLevel(PlayerPrefManager::GetLevelSkill(id)); }

    void frames(int n) { testing_support::StepFrames(runtime, n); }
    void seconds(float s) { testing_support::StepSeconds(runtime, s); }

    engine::Runtime runtime;
    TestHero* hero = nullptr;
    ScenePlayController* scene = nullptr;
};

} // namespace skill_test
