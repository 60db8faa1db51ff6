/*
 * Computes an enemy's stats by adding growth for each level above 1: HP 100 with HPUp 2.5 gives
 * 107 at level 4.
 */
#include "foundation/data/Enemy.h"

#include <algorithm>

EnemyBaseConfig Enemy::GetBaseConfigByLevel(int level) const {
    const float steps = static_cast<float>(std::clamp(level, 1, 100) - 1);
    return {static_cast<int>(static_cast<float>(HP) + HPUp * steps),
            static_cast<int>(static_cast<float>(Damage) + DamUp * steps),
            static_cast<int>(static_cast<float>(Defense) + DefUp * steps)};
}
