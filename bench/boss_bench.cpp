#include "battle/bullets/VlyBulletManager.h"
#include "battle/combat/IHeroController.h"
#include "battle/scene/GamePlayScene.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/world/WaveController.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/bosses/core/AbsBossController.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/LevelConfig.h"
#include "bench/BattleFrameLoop.h"

#include <benchmark/benchmark.h>

// The heaviest frame the shipped bosses make, held for as long as it is measured: level 40 on
// EPIC (its level bonus and speed factors) with its three bosses on the field at once, each
// put back into its most crowded skill whenever one ends (the bat's charged spread, the
// skeleton's hands, Anubis's volley and laser in turn), their bullets and effects on screen,
// draw list included (headless, null backend). Each frame is timed on its own: the median, the
// 99th percentile and the longest frame are reported with the mean.
namespace {

constexpr const char* kHero = "Bench/BossHero";
constexpr int kBossIds[] = {14, 15, 16};

class BenchHero final : public IHeroController {
public:
    void InitFirst(int) override {}
    void Init() override {}
    int HpMinusTotal() const override { return 0; }
    int HpMax() const override { return 1000000; }
    void TakeDamage(int, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) override {}
};

struct BossBattle {
    BossBattle() {
        engine::Log::setStderrEnabled(false);
        engine::Random::seed(5);
        engine::Application::setTargetFrameRate(60);
        engine::Templates::add(kHero, [](engine::Object& root) {
            root.setTag("Player");
            root.addComponent<engine::BoxCollider2D>(engine::Vec2{0.8f, 1.6f}, engine::Vec2{0.f, 0.8f});
            root.addComponent<BenchHero>();
        });
        RegisterBattleScenes();
        RegisterEnemyTemplates();
        Context::levelSelect = 40;
        Context::difficultSelect = LEVEL_DIFFICULT::EPIC;
        runtime.scenes().loadNow(std::string(GameConst::GameScene::SCENE_NAME_PLAY_NAME));
        runtime.stepFrame(1.0 / 60.0);
        auto& scene = ScenePlayController::Instance();
        engine::Object* hero = engine::Templates::instantiate(kHero, {0.f, -1.22f, 0.f});
        scene.heroController = hero->getComponent<IHeroController>();
        // The three bosses in a wave of their own, at level 40 with EPIC's bonuses.
        auto* wave = &engine::Object::create("BossWave").addComponent<WaveController>();
        wave->waveData.listEnemyData.resize(10);
        const LevelConfig& level = GameDatabase::Instance().levelConfigManager.GetLevelConfig(40);
        if (const LevelDifficultData* epic = level.GetLevelDifficultData(LEVEL_DIFFICULT::EPIC)) {
            wave->bonusLevel = epic->levelBonus;
            wave->bonusSpeedAttack = epic->speedAttackBonus * level.levelSpeedAttack;
            wave->bonusSpeedMove = epic->speedMoveBonus * level.levelSpeedMove;
        }
        for (int i = 0; i < 3; ++i) {
            const Enemy& config = GameDatabase::Instance().enemyConfigManager.GetEnemyConfig(kBossIds[i]);
            engine::Object* made = engine::Templates::instantiate(config.enemyPrefab, {});
            auto* boss = made->getComponent<AbsBossController>();
            EnemyData data;
            data.id = kBossIds[i];
            data.level = 40;
            data.pos = {-5.f + 5.f * static_cast<float>(i), i == 0 ? 1.5f : -1.22f, 0.f};
            made->transform().setParent(&wave->transform());
            boss->Init(data, *wave, {});
            bosses.push_back(boss);
        }
        // Past their appearance, then into the crowd until the bullets are out.
        for (int i = 0; i < 70; ++i) runtime.stepFrame(1.0 / 60.0);
        for (int i = 0; i < 230; ++i) Frame();
    }
    ~BossBattle() { engine::Templates::remove(kHero); }

    // One frame, after which a boss whose skill ended is put into the next crowded one.
    void Frame() {
        runtime.stepFrame(1.0 / 60.0);
        for (std::size_t i = 0; i < bosses.size(); ++i) {
            AbsBossController* b = bosses[i];
            if (b->stateEnemyParameter->isAttack) continue;
            const int skill = i == 0 ? 4 : i == 1 ? 5 : (anubisVolley_ = !anubisVolley_) ? 2 : 4;
            b->idSkillCurrent = skill;
            b->numberAttack = 5;
            b->stateEnemyParameter->isAttack = true;
        }
    }

    engine::Runtime runtime;
    std::vector<AbsBossController*> bosses;

private:
    bool anubisVolley_ = false;
};

void BM_BossFrame(benchmark::State& state) {
    BossBattle battle;
    RunTimedBattleFrames(state, battle.runtime, [&] { battle.Frame(); });
}
BENCHMARK(BM_BossFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_BossFramePaced(benchmark::State& state) {
    BossBattle battle;
    RunTimedBattleFrames(state, battle.runtime, [&] { battle.Frame(); }, FramePace::Game);
}
BENCHMARK(BM_BossFramePaced)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

} // namespace
