#pragma once

#include <string_view>

// The names of object tags, physics layers and scenes.
// Callers include foundation/core/enums/GameConst.h, which brings every group.
namespace GameConst {

// Object tags. BULLET holds the same text as ENEMY_BULLET.
namespace GameTag {
inline constexpr std::string_view PLAYER = "Player";
inline constexpr std::string_view ENEMY = "Enemy";
inline constexpr std::string_view GROUND = "Ground";
inline constexpr std::string_view ITEM = "Item";
inline constexpr std::string_view ENEMY_BULLET = "EnemyBullet";
inline constexpr std::string_view BULLET = "EnemyBullet";
} // namespace GameTag

// Physics layer names.
namespace GameLayer {
inline constexpr std::string_view GROUND = "Ground";
inline constexpr std::string_view PLAYER = "Player";
inline constexpr std::string_view ENEMY = "Enemy";
inline constexpr std::string_view SWORD = "Sword";
inline constexpr std::string_view ITEM = "Item";
inline constexpr std::string_view ENEMY_ATTACK = "EnemyAttack";
} // namespace GameLayer

namespace GameScene {
inline constexpr std::string_view SCENE_NAME_MAIN_MENU = "MainMenu";
inline constexpr std::string_view SCENE_NAME_PLAY_NAME = "GamePlay";
inline constexpr std::string_view SCENE_NAME_LOADING = "Loading";
inline constexpr std::string_view SCENE_NAME_ENDLESS = "GamePlayEndless";
} // namespace GameScene

} // namespace GameConst
