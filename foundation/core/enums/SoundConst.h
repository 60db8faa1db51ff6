#pragma once

#include <string_view>

// Music, sound keys and the sound settings.
// Callers include foundation/core/enums/GameConst.h, which brings every group.
namespace GameConst {

// Music of the menu and of battles.
namespace MusicKey {
inline constexpr std::string_view MAIN_MENU = "music_bg";
inline constexpr std::string_view IN_GAME = "music_ingame";
} // namespace MusicKey

// Clip names of the close-combat heroes. Sounds play by TYPE_SOUND and nothing reads these;
// hero 2's dash, jump, jump attack, die, take-damage and win keys hold hero 1's texts.
namespace SoundKey {
inline constexpr std::string_view HERO_1_SWORD_1 = "sword1_char1";
inline constexpr std::string_view HERO_1_SKILL_1_1 = "skill1_1_char1";
inline constexpr std::string_view HERO_1_DASH = "dash_char1";
inline constexpr std::string_view HERO_1_JUMP = "jump_char1";
inline constexpr std::string_view HERO_1_JUMP_ATTACK = "jump_attack_char1";
inline constexpr std::string_view HERO_1_DIE = "die_char1";
inline constexpr std::string_view HERO_1_TAKE_DAMAGE = "take_damage_char1";
inline constexpr std::string_view HERO_1_WIN = "win_char1";
inline constexpr std::string_view HERO_2_SWORD_1 = "sword1_char2";
inline constexpr std::string_view HERO_2_SKILL_1_1 = "skill1_1_char2";
inline constexpr std::string_view HERO_2_DASH = "dash_char1";
inline constexpr std::string_view HERO_2_JUMP = "jump_char1";
inline constexpr std::string_view HERO_2_JUMP_ATTACK = "jump_attack_char1";
inline constexpr std::string_view HERO_2_DIE = "die_char1";
inline constexpr std::string_view HERO_2_TAKE_DAMAGE = "take_damage_char1";
inline constexpr std::string_view HERO_2_WIN = "win_char1";
inline constexpr std::string_view BUTTON_CLICK = "button_click";
inline constexpr std::string_view TAKE_DAMAGE_ENEMY = "take_damage_enemy";
} // namespace SoundKey

namespace SETTING {
inline constexpr float MUSIC_VOLUME_MAX = 1.0f;
} // namespace SETTING

} // namespace GameConst
