/*
 * Works out stats and upgrade price by straight-line growth from level 1, and sorts move speed
 * into three classes.
 */
#include "foundation/data/Character.h"

namespace {

int LevelAtLeastOne(int level) {
    return level < 2 ? 1 : level;
}

} // namespace

const CharacterBaseConfig& Character::GetBaseConfigByLevel(int level) const {
    // Level 1 takes no steps. With HP 100 and HPUp 7.5, level 4 takes 3 and gives 122.5, stored as
    // 122.
    const float steps = static_cast<float>(LevelAtLeastOne(level) - 1);
    characterConfig.HP = static_cast<int>(static_cast<float>(HP) + HPUp * steps);
    characterConfig.Damage = static_cast<int>(static_cast<float>(Damage) + DamUp * steps);
    characterConfig.Defense = static_cast<int>(static_cast<float>(Defense) + DefUp * steps);
    characterConfig.PriceUpgrade = static_cast<int>(UpgradeStart + UpgradeStep * steps);
    return characterConfig;
}

int Character::GetPriceUpgrade(int level) const {
    // Leaves characterConfig untouched, so stats already handed out by GetBaseConfigByLevel keep
    // their numbers.
    return static_cast<int>(UpgradeStart + UpgradeStep * static_cast<float>(LevelAtLeastOne(level) - 1));
}

TYPE_MOVE Character::GetTypeMove() const {
    if (MoveSpeed < 1.f) return TYPE_MOVE::SLOW;
    // An exact match: 1.01 is already FAST.
    if (MoveSpeed == 1.f) return TYPE_MOVE::MEDIUM;
    return TYPE_MOVE::FAST;
}
