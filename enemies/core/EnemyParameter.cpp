/*
 * Turns a row of the enemy table into the stats of one spawn and works out how much of a hit gets
 * past the defense.
 */
#include "enemies/core/EnemyParameter.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

float SafeBonus(float bonus, const char* what) {
    // Written so that NaN fails the test too and becomes 1; the attack period is divided by this
    // result, so it must not be 0.
    if (bonus > 0.f) return bonus;
    engine::Log::warning("enemy stats: ", what, " bonus ", bonus, " is not positive; using 1");
    return 1.f;
}

} // namespace

void EnemyParameter::Init(int level, const Enemy& config, float healthScale, float bonusSpeedAttack,
                          float bonusSpeedMove) {
    const EnemyBaseConfig base = config.GetBaseConfigByLevel(level);
    // The fraction is cut off, not rounded: 15 hit points at a scale of 1.5 give 22.
    hpMax = static_cast<int>(static_cast<float>(base.HP) * healthScale);
    HpCurrent = hpMax;
    damage = base.Damage;
    defense = base.Defense;
    attackTime = config.AttackTime / SafeBonus(bonusSpeedAttack, "attack speed");
    moveSpeed = config.SpeedMove * SafeBonus(bonusSpeedMove, "move speed");
    forceBackwardInEnemy = config.ForceKnockback;
    forceBackwardOutEnemy = 0.f;
    isInit = true;
}

int EnemyParameter::GetDamageMinus(int amount) const {
    // Also keeps the clamp below valid, since its upper bound must not fall under 1. With a
    // defense of 3 a hit of 10 deals 7; with a defense of 50 it deals 1.
    if (amount <= 1) return 1;
    return std::clamp(amount - defense, 1, amount);
}
