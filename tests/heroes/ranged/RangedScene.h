#pragma once

#include "battle/bullets/BulletScene.h"

#include "battle/combat/IEnemyController.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneSingleton.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/ranged/RangedTemplates.h"
#include "heroes/templates/HeroTemplates.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ranged_test {

// What a fake enemy was told, in order.
enum class Call { FreezeFlag, Damage, Freeze, DiedInFreeze };

// An enemy that writes down what hits it: health goes down by each hit; Freeze() with its health
// gone is its death, as the real enemies' is.
class FakeEnemy final : public IEnemyController {
public:
    int health = 100;
    bool immune = false;
    bool frozen = false;
    std::vector<Call> calls;
    std::vector<int> damages;
    std::vector<bool> criticals;
    std::vector<engine::Object*> instigators;
    std::vector<TYPE_TAKE_DAMAGE> types;
    std::vector<float> forces;
    std::vector<bool> interrupts;

    void Init(const EnemyData&, WaveController&, std::vector<std::string>) override {}
    void TakeDamage(int damage, TYPE_TAKE_DAMAGE type, engine::Object* instigator, bool isCritical, float force,
                    bool interruptAttack) override {
        calls.push_back(Call::Damage);
        types.push_back(type);
        forces.push_back(force);
        interrupts.push_back(interruptAttack);
        damages.push_back(damage);
        criticals.push_back(isCritical);
        instigators.push_back(instigator);
        if (!immune) health -= damage;
    }
    void SetFreezeFlag(bool f) override {
        calls.push_back(Call::FreezeFlag);
        frozen = f;
    }
    void Freeze() override { calls.push_back(health <= 0 ? Call::DiedInFreeze : Call::Freeze); }
};

// A hero whose stats are set by the test, without the database.
class TestHero final : public AbsHeroController {
public:
    void Start(int damage, float critical) {
        Character c;
        c.HP = 1000;
        c.Damage = damage;
        c.Critical = critical;
        characterDataConfig = c;
        heroParameter = std::make_unique<HeroParameter>();
        heroParameter->Build(1, c, {}, nullptr);
        heroParameter->Critical = critical;
        stateHeroParameter = std::make_unique<StateParameterHero>();
        stateHeroParameter->InitParameterState();
        isInit = true;
    }
};

// A battle of the shooting hero's objects on the bullet test scene: the ranged templates, a
// battle root holding a test hero, a level with one wave, and fake enemies in it.
class RangedScene : public bullet_test::BulletScene {
protected:
    RangedScene() {
        // The turret and the hero read skill levels from the save: a store of the test's own.
        std::string folder = (std::filesystem::temp_directory_path() / "zh-ranged-XXXXXX").string();
        if (::mkdtemp(folder.data())) dataDir_ = folder;
        engine::Paths::setDataDir(dataDir_.string());
        engine::Prefs::resetInstance();
        // The shooting hero's objects come with the heroes' templates.
        RegisterHeroTemplates();
        engine::Random::seed(1234);
        engine::Object& root = engine::Object::create("Battle");
        root.setActive(false);
        scene = &root.addComponent<ScenePlayController>();
        engine::SceneSingleton<ScenePlayController>::assign(*scene);
        level = &engine::Object::create("Level").addComponent<LevelController>();
        engine::SceneSingleton<LevelController>::assign(*level);
        engine::Object& waveObject = engine::Object::create("Wave");
        waveObject.setActive(false);
        wave = &waveObject.addComponent<WaveController>();
    }

    ~RangedScene() override {
        engine::Prefs::resetInstance();
        engine::Paths::reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    TestHero& hero(int damage = 10, float critical = 0.f) {
        auto& h = engine::Object::create("Hero").addComponent<TestHero>();
        h.Start(damage, critical);
        scene->heroController = &h;
        return h;
    }

    // An "Enemy" with a one-unit body at the position, listed in the current wave.
    FakeEnemy& enemy(engine::Vec3 at, bool listed = true) {
        engine::Object& o = engine::Object::create("Enemy");
        o.setTag(std::string(GameConst::GameTag::ENEMY));
        o.transform().setPosition(at);
        auto& body = o.addComponent<engine::BoxCollider2D>(engine::Vec2{0.5f, 1.f});
        body.setTrigger(true);
        auto& e = o.addComponent<FakeEnemy>();
        if (listed) {
            wave->listEnemy.push_back(&e);
            level->currentWave = wave;
        }
        return e;
    }

    std::filesystem::path dataDir_;
    ScenePlayController* scene = nullptr;
    LevelController* level = nullptr;
    WaveController* wave = nullptr;
};

} // namespace ranged_test
