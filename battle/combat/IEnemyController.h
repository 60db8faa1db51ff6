#pragma once

#include "battle/combat/IHealth.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "foundation/data/Enemy.h"

#include <string>
#include <vector>

class WaveController;

// What a wave needs of an enemy: the root component of every enemy object template
// (Enemy::enemyPrefab) derives from this. The enemies' own AbsEnemyController is the one
// implementation; the battle reaches it only through here.
class IEnemyController : public engine::Component, public IHealth {
public:
    // Makes a freshly pooled enemy fight. The wave has already made the enemy a child of the
    // wave object; the enemy takes data.pos as its local position, its level (data.level plus
    // wave.bonusLevel), its stats (health scale wave.waveData.healthScale x data.scale, the
    // wave's two speed bonuses), keeps `stones` (object template paths; empty: none) to drop at
    // its death and reports that death once to wave.KillEnemy(*this).
    virtual void Init(const EnemyData& data, WaveController& wave, std::vector<std::string> stones) = 0;

    // The freezing arrow's hold. SetFreezeFlag marks the enemy frozen ahead of the arrow's hit
    // (a frozen enemy shows no hurt flash); Freeze() then holds it still for a while, or lets it
    // die at once when the hit took its last health. An enemy that cannot freeze ignores both.
    virtual void SetFreezeFlag(bool /*frozen*/) {}
    virtual void Freeze() {}

    // How far either side of its position the enemy's body reaches, in world units, for the
    // battle camera to keep it whole in view beside the hero; 0 (most enemies): not framed.
    virtual float CameraFrameReach() const { return 0.f; }

    // The enemy's cached transform.
    engine::Transform& mTrans() { return transform(); }
};
