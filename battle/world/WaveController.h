#pragma once

#include "battle/world/EnemyEffectAppear.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"
#include "foundation/data/LevelConfig.h"

#include <map>
#include <optional>
#include <vector>

class IEnemyController;

// One wave of a level, on its own object made by the level from the wave template. It moves
// the arena borders and the camera bounds to its stretch of ground, waits for the hero (the
// first wave and endless waves start at once), then runs its clock on which its enemies appear
// one after another; it counts the kills and asks the level for the next wave after the last.
class WaveController final : public engine::Component, public engine::ContactListener2D {
public:
    static constexpr float kSpawnDelay = 0.2f; // appear effect to enemy
    static constexpr float kEarlyClearLead = 1.f;

    WaveData waveData;
    std::vector<engine::Ref<IEnemyController>> listEnemy; // alive now
    int indexEnemy = 0;        // next entry of waveData.listEnemyData to appear
    float timeStartWave = 0.f; // the wave clock, seconds (negative during the delay)
    bool isInit = false;
    bool isActive = false;
    int bonusLevel = 0;
    float bonusSpeedAttack = 1.f;
    float bonusSpeedMove = 1.f;
    int numberKilledEnemy = 0;
    std::vector<EnemyEffectAppear> listEnemyEffectAppear; // entry i describes appear type i
    std::optional<std::map<TYPE_EFFECT_APPEAR, std::string>> dictEffectAppear;

    void InitWave(const WaveData& data, int bonusLevel, float bonusSpeedAttack, float bonusSpeedMove);
    void ActiveWave();
    void SpawnEnemy(int index);
    // An enemy's death report. Counted once per spawn: a second report of the same enemy before
    // it is spawned again is ignored. An enemy this wave does not hold still counts.
    void KillEnemy(IEnemyController& enemy);
    // Empty field while enemies are still to come: the clock jumps to 1 s before the next one.
    void CheckTime();
    int EnemyCount() const { return static_cast<int>(waveData.listEnemyData.size()); }

    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;

private:
    engine::Routine SpawnAfterDelay(int index);
    void OnHeroContact(engine::Collider2D& other);
    void CountKill();
    float WaveX() const;

    std::vector<engine::Ref<IEnemyController>> reported_; // killed since their last spawn
};
