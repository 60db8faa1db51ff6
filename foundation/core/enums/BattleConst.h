#pragma once

#include <array>
#include <string_view>

// The battle: potions, enemies, the endless mode and the per-difficulty level bonuses.
// Callers include foundation/core/enums/GameConst.h, which brings every group.
namespace GameConst {

// Potions; durations in seconds.
namespace Item {
// Share of the maximum health healed.
inline constexpr float HP_POTION = 0.3f;
inline constexpr float POWER_UP_FACTOR = 0.5f;
inline constexpr float ARMOR_UP_FACTOR = 0.5f;
inline constexpr float DURATION_POWER_UP = 10.0f;
inline constexpr float DURATION_ARMOR_UP = 10.0f;
inline constexpr float TIME_COOL_DOWN = 30.0f;
} // namespace Item

namespace EnemyConst {
inline constexpr float TIME_FREEZE = 2.0f;
} // namespace EnemyConst

// Animation event names of the enemies.
namespace EnemyString {
inline constexpr std::string_view START_ATTACK_ENEMY = "attack";
inline constexpr std::string_view END_ATTACK_ENEMY = "end_attack";
} // namespace EnemyString

namespace EndlessConfig {
inline constexpr int START_COIN = 20;
inline constexpr int STEP_COIn = 10;
inline constexpr int LEVEL_STOP = 10;
inline constexpr int COIN_STOP = 100;
inline constexpr int LEVEL_MAX = 50;
inline constexpr int COIN_MAX = 50;
inline constexpr int LEVEL_FINISH = 100;
inline constexpr float speedStep = 0.05f;
inline constexpr float maxSpeed = 3.0f;
inline constexpr int ENERGY_PLAY = 20;
inline constexpr int LEVEL_PLAY = 5;
} // namespace EndlessConfig

// Per-difficulty bonuses of the level configurations: for level L and difficulty d the gold
// reward is COIN_REWARD[d] + COIN_STEP[d] * (L - 1).
namespace BonusLevelDifficult {
inline constexpr std::array<int, 4> BONUS_LEVEL = {0, 3, 6, 10};
inline constexpr std::array<int, 4> BONUS_MULTIPLY_LELEL = {1, 2, 4, 4};
inline constexpr std::array<float, 4> BONUS_SPEED_ATTACK = {1.0f, 1.3f, 1.6f, 2.0f};
inline constexpr std::array<float, 4> BONUS_SPEED_MOVE = {1.0f, 1.1f, 1.2f, 1.3f};
inline constexpr std::array<int, 4> COIN_REWARD = {1000, 1150, 1300, 1500};
inline constexpr std::array<int, 4> COIN_STEP = {50, 60, 70, 80};
} // namespace BonusLevelDifficult

} // namespace GameConst
