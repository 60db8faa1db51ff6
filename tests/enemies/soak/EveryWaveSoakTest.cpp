#include "battle/combat/IHeroController.h"
#include "battle/scene/BattleTemplates.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/bosses/core/AbsBossController.h"
#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyFsm.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/data/GameDatabase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

// Every wave of every shipped level, one level a test, fought by a hero that cannot be hurt: it walks up to the
// enemies one by one and kills each ordinary enemy as soon as it attacks, and each boss once it
// has seen a skill through and every skill of its kind has run in the soak. Every wave must end,
// every level be won, nothing may log an error, and the enemy pools must not grow beyond what
// was once on the field together.
namespace {

constexpr float kFrame = engine::Time::kFixedDeltaTime;
constexpr float kWaveLimit = 300.f; // seconds of battle a wave may take (a boss shows all its skills)
constexpr float kHeroSpeed = 8.f;
constexpr float kHeroReach = 0.8f;

class SoakHero final : public IHeroController {
public:
    int hits = 0;
    void TakeDamage(int, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) override { ++hits; }
    void InitFirst(int) override {}
    void Init() override {}
    int HpMinusTotal() const override { return 0; }
    int HpMax() const override { return 1000; }
};

const std::string& PathOf(const AbsEnemyController& e) { return e.enemyDataConfig.enemyPrefab; }

bool HasAttacked(const AbsEnemyController& e) {
    if (!e.stateEnemyParameter || !e.stateController) return false;
    return e.stateEnemyParameter->isAttack || e.stateController->currentState.get() == e.stateController->attackState.get() ||
           (e.colliderController && e.colliderController->IsEnableCollider(TypeAttackEnemy::SKILL_1));
}

// The skills begun so far by the bosses of each kind (enemy id).
using SkillsSeen = std::map<int, std::set<int>>;

// An ordinary enemy has had its fight once it has attacked. A boss once it is back in its idle
// wait after a skill and every skill of its kind has begun somewhere in the soak, so that
// each skill of each boss runs while the soak stays short.
bool FoughtOut(const AbsEnemyController& e, SkillsSeen& seen) {
    const auto* boss = dynamic_cast<const AbsBossController*>(&e);
    if (!boss) return HasAttacked(e);
    if (boss->numberAttack == 0) return false;
    std::set<int>& skills = seen[boss->idEnemy];
    skills.insert(boss->idSkillCurrent);
    return static_cast<int>(skills.size()) == boss->NumberSkill() && !boss->stateEnemyParameter->isAttack &&
           boss->stateController->currentState.get() == boss->stateController->idleState.get();
}

class EveryWaveSoak : public ::testing::TestWithParam<int> {
protected:
    EveryWaveSoak() {
        // The quests' counters go to a store of the test's own.
        folder = std::filesystem::temp_directory_path() / ("zh-soak-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Paths::setDataDir(folder.string());
        engine::Prefs::resetInstance();
        engine::Random::seed(11);
        RegisterBattleTemplates();
        RegisterStoneTemplates();
        RegisterEnemyTemplates();
        engine::Object& h = engine::Object::create("Hero");
        h.setTag("Player");
        hero = &h.addComponent<SoakHero>();
        h.addComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 1.2f}, engine::Vec2{0.f, 0.6f});
    }
    ~EveryWaveSoak() override {
        engine::Application::resetForTests();
        engine::Prefs::resetInstance();
        engine::Paths::reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    static std::vector<AbsEnemyController*> Alive(WaveController& wave) {
        std::vector<AbsEnemyController*> out;
        for (const auto& ref : wave.listEnemy) {
            auto* e = dynamic_cast<AbsEnemyController*>(ref.get());
            if (e && e->object().activeInHierarchy()) out.push_back(e);
        }
        return out;
    }

    // One frame of the hero's fight: kill every enemy that has had its fight, walk to the next.
    void Fight(WaveController& wave) {
        std::vector<AbsEnemyController*> alive = Alive(wave);
        std::map<std::string, int> onField;
        for (AbsEnemyController* e : alive) {
            ++onField[PathOf(*e)];
            if (FoughtOut(*e, skillsSeen) && e->enemyParameter->HpCurrent > 0) {
                // Exactly lethal through its defence: the damage counts toward the daily quest.
                const int lethal = e->enemyParameter->HpCurrent + e->enemyParameter->Defense();
                e->TakeDamage(lethal, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, true);
            }
        }
        for (const auto& [path, n] : onField) maxOnField[path] = std::max(maxOnField[path], n);
        if (alive.empty()) return;
        engine::Vec3 p = hero->transform().position();
        const float target = alive.front()->mTrans().position().x;
        const float gap = target - p.x;
        if (std::abs(gap) > kHeroReach) p.x += std::copysign(std::min(kHeroSpeed * kFrame, std::abs(gap) - kHeroReach), gap);
        p.x = std::clamp(p.x, LevelController::Instance().borderL, LevelController::Instance().borderR);
        hero->transform().setPosition(p);
    }

    // Made objects per template may not pass the most of them ever on the field at once.
    void CheckPools(const std::string& where) {
        std::map<std::string, int> made;
        for (AbsEnemyController* e : engine::findObjectsOfType<AbsEnemyController>(true)) ++made[PathOf(*e)];
        for (const auto& [path, n] : made) {
            EXPECT_LE(n, maxOnField[path]) << where << ": the pool of " << path << " grew";
        }
    }

    static std::string Describe(WaveController& wave) {
        std::ostringstream out;
        out << wave.numberKilledEnemy << "/" << wave.EnemyCount() << " killed, spawned " << wave.indexEnemy << ";";
        for (AbsEnemyController* e : Alive(wave)) {
            out << " enemy " << e->idEnemy << " at " << e->mTrans().position().x << " hp " << e->enemyParameter->HpCurrent
                << (HasAttacked(*e) ? " attacked" : " never attacked");
        }
        return out.str();
    }

    // Plays the level to its win; false (with the failure logged) when a wave does not end.
    bool Play(const LevelConfig& config) {
        auto& level = engine::Object::create("LevelController").addComponent<LevelController>();
        hero->transform().setPosition(GameConst::PLAYER_START_POS);
        level.InitLevel(config.level, LEVEL_DIFFICULT::NORMAL);
        int wavesSeen = 0;
        engine::Ref<WaveController> current;
        float waveStart = engine::Time::time();
        bool ok = true;
        while (!level.CheckPrepareWin()) {
            runtime.stepFrame(kFrame);
            WaveController* wave = level.currentWave.get();
            if (!wave) continue;
            if (wave != current.get()) {
                if (current) CheckPools(config.name + " wave " + std::to_string(wavesSeen));
                current = wave;
                ++wavesSeen;
                waveStart = engine::Time::time();
            }
            if (!wave->isActive && wave->isInit) {
                // The hero walks into the next wave's area.
                hero->transform().setPosition({wave->transform().position().x, GameConst::PLAYER_START_POS.y, 0.f});
                wave->ActiveWave();
            }
            Fight(*wave);
            if (engine::Time::time() - waveStart > kWaveLimit) {
                ADD_FAILURE() << config.name << " wave " << wavesSeen << " never ended: " << Describe(*wave);
                ok = false;
                break;
            }
        }
        if (ok) {
            EXPECT_EQ(wavesSeen, static_cast<int>(config.listWave.size())) << config.name;
            CheckPools(config.name + " end");
        }
        engine::Object::destroy(&level.object());
        runtime.stepFrame(kFrame);
        return ok;
    }

    std::filesystem::path folder;
    engine::Runtime runtime;
    SoakHero* hero = nullptr;
    std::map<std::string, int> maxOnField;
    SkillsSeen skillsSeen;
};

// The kinds a level needs that have no template yet (their Parts are built elsewhere).
std::set<std::string> Missing(const LevelConfig& config) {
    std::set<std::string> missing;
    for (const WaveData& wave : config.listWave) {
        for (const EnemyData& entry : wave.listEnemyData) {
            const Enemy* enemy = GameDatabase::Instance().enemyConfigManager.FindEnemyConfig(entry.id);
            if (!enemy) missing.insert("enemy " + std::to_string(entry.id));
            else if (!engine::Templates::has(enemy->enemyPrefab)) missing.insert(enemy->enemyPrefab);
        }
    }
    return missing;
}

TEST(EveryWaveSoakData, FortyLevelsAreShipped) {
    EXPECT_EQ(GameDatabase::Instance().levelConfigManager.listLevel.size(), 40u);
}

// One level a test, so that the levels run side by side and each within the test timeout.
TEST_P(EveryWaveSoak, EveryWaveOfTheLevelEndsWithoutAnError) {
    const LevelConfigManager& levels = GameDatabase::Instance().levelConfigManager;
    const auto index = static_cast<std::size_t>(GetParam() - 1);
    ASSERT_LT(index, levels.listLevel.size());
    const LevelConfig& config = levels.listLevel[index];
    if (const std::set<std::string> missing = Missing(config); !missing.empty()) {
        std::string list;
        for (const std::string& m : missing) list += " " + m;
        GTEST_SKIP() << config.name << ": no template for" << list;
    }
    engine::LogCapture log;
    EXPECT_TRUE(Play(config)) << config.name;
    for (const auto& [kind, skills] : skillsSeen) std::printf("[   SOAK   ] boss %d used %zu skills\n", kind, skills.size());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    int shown = 0;
    for (const engine::LogCapture::Line& line : log.lines()) {
        if (line.level == engine::LogLevel::Error && shown++ < 10) ADD_FAILURE() << "logged: " << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, EveryWaveSoak, ::testing::Range(1, 41),
                         [](const auto& param) { return "level_" + std::to_string(param.param); });

} // namespace
