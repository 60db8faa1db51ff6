/*
 * Drives a wave from setup to its last kill. InitWave resets the state, ActiveWave closes the
 * arena around the wave, and update then runs the clock and starts one enemy at a time through
 * SpawnEnemy and the delayed SpawnAfterDelay. Deaths arrive through KillEnemy, while enemies that
 * cannot be made go straight to CountKill, so the kill count can still reach the number of entries
 * and NextWave is requested.
 */
#include "battle/world/WaveController.h"

#include "battle/combat/IEnemyController.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/world/LevelController.h"
#include "engine/camera/CameraRig2D.h"
#include "engine/camera/NumericBoundaries.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/data/GameDatabase.h"

#include <algorithm>

namespace {

engine::NumericBoundaries* CameraBounds() {
    ScenePlayController* scene = LevelController::Instance().sceneController.get();
    if (!scene || !scene->cam2D) return nullptr;
    return scene->cam2D->getComponent<engine::NumericBoundaries>();
}

} // namespace

float WaveController::WaveX() const { return transform().position().x; }

void WaveController::InitWave(const WaveData& data, int bonusLevel_, float bonusSpeedAttack_, float bonusSpeedMove_) {
    bonusLevel = bonusLevel_;
    bonusSpeedAttack = bonusSpeedAttack_;
    bonusSpeedMove = bonusSpeedMove_;
    waveData = data;
    isInit = true;
    indexEnemy = 0;
    // The clock starts below zero and runs only while the wave is active: with a delay of 2, an
    // entry with timeOut 0 appears 2 seconds after activation.
    timeStartWave = -waveData.delay;
    const float right = WaveX() + waveData.borderR;
    // Only the right side opens here. The left side waits for ActiveWave, so the hero can still
    // walk over from the ground behind.
    if (auto* bounds = CameraBounds()) bounds->right = right + LevelController::kViewPastBorder;
    LevelController::Instance().borderR = right;
    numberKilledEnemy = 0;
    listEnemy.clear();
    reported_.clear();
    // Comes after the resets above because activation hands this wave to the level.
    if (waveData.id == 0 || waveData.isEndless) ActiveWave();
    if (!dictEffectAppear) {
        dictEffectAppear.emplace();
        for (const EnemyEffectAppear& entry : listEnemyEffectAppear) (*dictEffectAppear)[entry.type] = entry.effect;
    }
}

void WaveController::ActiveWave() {
    isActive = true;
    const float left = WaveX() + waveData.borderL;
    const float right = WaveX() + waveData.borderR;
    if (auto* bounds = CameraBounds()) {
        bounds->left = left - LevelController::kViewPastBorder;
        bounds->right = right + LevelController::kViewPastBorder;
    }
    LevelController::Instance().borderL = left;
    LevelController::Instance().OnWaveActive(*this);
}

void WaveController::update() {
    if (!isInit || !isActive) return;
    // A wave without enemies would never report its last kill.
    if (EnemyCount() == 0) {
        // Stops later updates, so an empty wave asks for the next one only once.
        isInit = false;
        LevelController::Instance().NextWave();
        return;
    }
    if (indexEnemy >= EnemyCount()) return;
    timeStartWave += engine::Time::deltaTime();
    // At most one entry starts per frame, in list order: entries with equal times appear on
    // successive frames, and an entry never overtakes an earlier one with a later time.
    if (timeStartWave >= waveData.listEnemyData[static_cast<std::size_t>(indexEnemy)].timeOut) {
        SpawnEnemy(indexEnemy);
        ++indexEnemy;
    }
}

void WaveController::SpawnEnemy(int index) {
    const EnemyData& data = waveData.listEnemyData[static_cast<std::size_t>(index)];
    const Enemy* enemy = GameDatabase::Instance().enemyConfigManager.FindEnemyConfig(data.id);
    if (!enemy) {
        engine::Log::warning("wave ", waveData.id, ": no enemy ", data.id, "; counted as killed");
        // Without this the count would stay below EnemyCount() and the wave would never end.
        CountKill();
        return;
    }
    if (dictEffectAppear) {
        auto it = dictEffectAppear->find(enemy->typeAppear);
        if (it != dictEffectAppear->end() && !it->second.empty()) {
            SimplePool::Spawn(it->second, transform().position() + data.pos, 0.f);
        }
    }
    startRoutine(SpawnAfterDelay(index));
}

engine::Routine WaveController::SpawnAfterDelay(int index) {
    co_await engine::Wait::seconds(kSpawnDelay);
    const EnemyData data = waveData.listEnemyData[static_cast<std::size_t>(index)];
    const Enemy* config = GameDatabase::Instance().enemyConfigManager.FindEnemyConfig(data.id);
    engine::Object* made = config ? SimplePool::Spawn(config->enemyPrefab, transform().position() + data.pos, 0.f) : nullptr;
    auto* enemy = made ? made->getComponent<IEnemyController>() : nullptr;
    if (!enemy) {
        engine::Log::warning("wave ", waveData.id, ": enemy ", data.id, " has no enemy template; counted as killed");
        if (made) SimplePool::Despawn(made);
        CountKill();
        co_return;
    }
    made->transform().setParent(&transform());
    // The pool may hand back an enemy whose death was already reported. Forgetting that report
    // lets its next death count; otherwise KillEnemy would ignore it as a duplicate.
    std::erase_if(reported_, [enemy](const engine::Ref<IEnemyController>& r) { return r.get() == enemy; });
    enemy->Init(data, *this, LevelController::Instance().GetStoneNextEnemy());
    listEnemy.emplace_back(enemy);
}

void WaveController::KillEnemy(IEnemyController& enemy) {
    for (const auto& r : reported_) {
        if (r.get() == &enemy) {
            engine::Log::warning("wave ", waveData.id, ": a kill reported twice is counted once");
            return;
        }
    }
    reported_.emplace_back(&enemy);
    // Also drops references whose enemy no longer exists, since they would keep the list from
    // becoming empty.
    std::erase_if(listEnemy, [&enemy](const engine::Ref<IEnemyController>& r) { return !r || r.get() == &enemy; });
    CountKill();
}

void WaveController::CountKill() {
    ++numberKilledEnemy;
    LevelController::Instance().OnEnemyKilled(*this);
    // The level hears of the kill before it is asked for the next wave. After the last kill there
    // is no entry left to hurry, so CheckTime is skipped.
    if (numberKilledEnemy >= EnemyCount()) {
        LevelController::Instance().NextWave();
        return;
    }
    if (listEnemy.empty()) {
        engine::Log::info("<color=yellow>Clear all enemies</color>");
        CheckTime();
    }
}

void WaveController::CheckTime() {
    if (indexEnemy >= EnemyCount()) return;
    const float due = waveData.listEnemyData[static_cast<std::size_t>(indexEnemy)].timeOut - kEarlyClearLead;
    // The clock only moves forward: with the next entry at 10, a clock at 4 jumps to 9, while one
    // at 9.5 stays.
    if (timeStartWave < due) {
        engine::Log::info("<color=yellow>Drop Time</color>");
        timeStartWave = due;
    }
}

void WaveController::onTriggerEnter2D(engine::Collider2D& other) { OnHeroContact(other); }
// Covers a hero who already stood inside the trigger before InitWave ran, when the enter event was
// ignored.
void WaveController::onTriggerStay2D(engine::Collider2D& other) { OnHeroContact(other); }

void WaveController::OnHeroContact(engine::Collider2D& other) {
    // Once ActiveWave has set isActive, further contacts do nothing.
    if (isActive || !isInit || !other.object().compareTag("Player")) return;
    ActiveWave();
}
