#pragma once

#include "battle/bullets/VlyBulletInGame.h"
#include "battle/bullets/VlyObjectPool.h"
#include "battle/combat/IEnemyController.h"
#include "battle/combat/IHeroController.h"
#include "battle/pickups/PoolObjectManager.h"
#include "battle/scene/GamePlayScene.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/world/WaveController.h"
#include "enemies/EnemyTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/data/GameDatabase.h"

#include <algorithm>
#include <set>
#include <string>

// The level-1 battle with a hero, a wave of enemies (the game's own where their templates
// exist), enemy bullets circling over the arena and pickups on the ground, headless with the
// null backend. The standard crowd is a full wave of 12 enemies, 300 bullets and 40 pickups.
namespace bench {

struct BattleCrowd {
    int enemies = 12;
    int bullets = 300;
    int pickups = 40;
};

namespace battle_detail {

constexpr const char* kHero = "Bench/Hero";
constexpr const char* kBullet = "Bench/EnemyBullet";
constexpr const char* kFirstEnemy = "Prefabs/Enemy/Spiders/TinySpider";

class BenchHero final : public IHeroController {
public:
    void InitFirst(int) override {}
    void Init() override {}
    int HpMinusTotal() const override { return 0; }
    int HpMax() const override { return 1000; }
    void TakeDamage(int, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) override {}
};

class BenchEnemy final : public IEnemyController {
public:
    void Init(const EnemyData& data, WaveController&, std::vector<std::string>) override {
        transform().setLocalPosition(data.pos);
    }
    void TakeDamage(int, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) override {}
    // Paces back and forth, as enemies do.
    void update() override {
        phase_ += engine::Time::deltaTime();
        transform().translate({(static_cast<int>(phase_) % 2 ? -1.f : 1.f) * engine::Time::deltaTime(), 0.f, 0.f});
    }

private:
    float phase_ = 0.f;
};

// An enemy bullet that flies and leaves the arena but hits nothing, so the frame keeps its load.
class BenchBullet final : public VlyBulletInGame {
public:
    void onTriggerEnter2D(engine::Collider2D&) override {}
};

inline void AddFighter(engine::Object& root, const char* tag, engine::Color colour) {
    root.setTag(tag);
    auto& sprite = root.addComponent<engine::SpriteRenderer>(std::string("Bench/Fighter"));
    sprite.color = colour;
    root.addComponent<engine::BoxCollider2D>(engine::Vec2{0.8f, 1.6f});
}

} // namespace battle_detail

struct Battle {
    explicit Battle(BattleCrowd crowd = {}) {
        using namespace battle_detail;
        engine::Log::setStderrEnabled(false);
        engine::Random::seed(5);
        engine::Application::setTargetFrameRate(60);
        engine::Templates::add(kHero, [](engine::Object& root) {
            AddFighter(root, "Player", {0.2f, 0.4f, 1.f, 1.f});
            root.addComponent<BenchHero>();
        });
        engine::Templates::add(kBullet, [](engine::Object& root) {
            root.setTag("EnemyBullet");
            root.addComponent<BenchBullet>();
            root.addComponent<engine::SpriteRenderer>(std::string("Bench/Bullet"));
            auto& circle = root.addComponent<engine::CircleCollider2D>(0.1f);
            circle.setTrigger(true);
            circle.setFastMover(true);
        });
        // The real enemies where their templates exist, pacing stand-ins for the others.
        RegisterEnemyTemplates();
        for (const Enemy& enemy : GameDatabase::Instance().enemyConfigManager.listEnemy) {
            if (enemy.enemyPrefab.empty() || engine::Templates::has(enemy.enemyPrefab) ||
                !paths.insert(enemy.enemyPrefab).second) {
                continue;
            }
            engine::Templates::add(enemy.enemyPrefab, [](engine::Object& root) {
                AddFighter(root, "Enemy", {1.f, 0.3f, 0.2f, 1.f});
                root.addComponent<BenchEnemy>();
            });
        }
        RegisterBattleScenes();
        Context::levelSelect = 1;
        Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
        runtime.scenes().loadNow(std::string(GameConst::GameScene::SCENE_NAME_PLAY_NAME));
        runtime.stepFrame(1.0 / 60.0);
        auto& scene = ScenePlayController::Instance();
        engine::Object* hero = engine::Templates::instantiate(kHero, GameConst::PLAYER_START_POS);
        scene.heroController = hero->getComponent<IHeroController>();
        // The level's own wave plus enough of its spiders for the crowd.
        for (int i = 0; i < 120 && engine::findObjectsOfType<IEnemyController>().size() < 3; ++i) {
            runtime.stepFrame(1.0 / 60.0);
        }
        WaveController* wave = engine::findFirstObjectOfType<WaveController>();
        const auto wanted = static_cast<std::size_t>(crowd.enemies);
        while (wave && engine::findObjectsOfType<IEnemyController>().size() < wanted) {
            const auto i = static_cast<int>(engine::findObjectsOfType<IEnemyController>().size());
            EnemyData data = wave->waveData.listEnemyData.front();
            // Twelve places across the arena; a bigger crowd stands several deep on each.
            data.pos = {-4.f + static_cast<float>(i % 12) + 0.08f * static_cast<float>(i / 12), data.pos.y, 0.f};
            engine::Object* made = engine::Templates::instantiate(kFirstEnemy, data.pos);
            if (auto* enemy = made ? made->getComponent<IEnemyController>() : nullptr) enemy->Init(data, *wave, {});
        }
        // Each bullet circles (a turn of 90 degrees a second at speed 1: a radius of 0.64), so all
        // of them start high enough to stay above the ground, where enemy bullets end. Ten rows
        // at most: a bigger crowd packs its columns closer.
        const int columns = std::max(30, crowd.bullets / 10);
        for (int i = 0; i < crowd.bullets; ++i) {
            const float column = static_cast<float>(i % columns) / static_cast<float>(columns - 1);
            VlyBullet* b = VlyObjectPool::instance().GetBullet(
                kBullet, {-6.f + 12.f * column, 0.2f + 0.4f * static_cast<float>(i / columns), 0.f}, {});
            b->Shot({.speed = 1.f, .angle = static_cast<float>(i % 360), .accelTurn = 90.f});
        }
        PoolObjectManager::Instance().SpawnCoin(crowd.pickups, {0.f, 0.f, 0.f});
        for (int i = 0; i < 120; ++i) runtime.stepFrame(1.0 / 60.0);
    }
    ~Battle() { engine::Templates::clear(); }
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    std::set<std::string> paths;
    engine::Runtime runtime;
};

} // namespace bench
