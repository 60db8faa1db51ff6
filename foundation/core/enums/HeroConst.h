#pragma once

#include <string_view>

// The heroes, their skills and equipment: numbers and animation names.
// Callers include foundation/core/enums/GameConst.h, which brings every group.
namespace GameConst {

namespace PlayerConst {
inline constexpr int ID_HERO_DEFAULT = 1;
inline constexpr int LEVEL_HERO_MAX = 100;
inline constexpr float BASE_SPEED = 5.0f;
inline constexpr float DAMAGE_CRITICAL = 1.5f;
inline constexpr float DISTANCE_DASH = 5.0f;
inline constexpr float TIME_DASH = 0.5f;
inline constexpr float MOVE_LITTER = 0.2f;
inline constexpr float DASH_MOVE_LITTER = 0.7f;
inline constexpr float DASH_ATTACK_DAM_CONFIG = 1.0f;
inline constexpr float JUMP_ATTACK_DAM_CONFIG = 1.0f;
inline constexpr float ATTACK_3_DAM_CONFIG = 1.3f;
inline constexpr float TIME_DELAY_COMBO = 0.2f;
inline constexpr float TIME_COUNT_COMBO_HIT = 2.5f;
inline constexpr float LASTING_SKILL_CONFIG = 0.5f;
inline constexpr float SPEED_SKILL_RESTORE = 1.0f;
inline constexpr float HP_REVIVE_PERCENT = 0.4f;
inline constexpr float TIME_IMMORTAL_AFTER_USE_SKILL = 1.0f;
} // namespace PlayerConst

// Knock-back force factors of the hero's attacks.
namespace PlayerForceConfig {
inline constexpr float ATTACK_FORCE = 1.0f;
inline constexpr float ATTACK3_FORCE = 1.4f;
inline constexpr float DASH_ATTACK_FORCE = 1.7f;
inline constexpr float JUMP_ATTACK_FORCE = 0.5f;
inline constexpr float SKILL_1_FORCE = 1.0f;
inline constexpr float REVIVE_ATTACK_FORCE = 1.5f;
} // namespace PlayerForceConfig

// Animation event names of the hero.
namespace HeroString {
inline constexpr std::string_view START_ANI_CHARACTER = "on";
inline constexpr std::string_view START_ATTACK_CHARACTER = "start_attack";
inline constexpr std::string_view END_ATTACK_CHARACTER = "end_attack";
} // namespace HeroString

// Animation names. There is no SKILL_7: SKILL_8 plays "skill7" and SKILL_9 "skill8".
namespace SkillAni {
inline constexpr std::string_view SKILL_1 = "skill1";
inline constexpr std::string_view SKILL_2 = "skill2";
inline constexpr std::string_view SKILL_3 = "skill3";
inline constexpr std::string_view SKILL_4 = "skill4";
inline constexpr std::string_view SKILL_5 = "skill5";
inline constexpr std::string_view SKILL_6 = "skill6";
inline constexpr std::string_view SKILL_8 = "skill7";
inline constexpr std::string_view SKILL_9 = "skill8";
inline constexpr std::string_view JUMP_UP = "jumpup";
inline constexpr std::string_view FALL_DOWN = "falldown";
} // namespace SkillAni

namespace Skill {
// Hero levels at which the third and fourth skill slots open.
inline constexpr int LEVEL_USE_SLOT_3 = 10;
inline constexpr int LEVEL_USE_SLOT_4 = 20;
inline constexpr int LEVEL_SKILL_MAX = 20;
inline constexpr int MAX_SLOT_SKILL = 4;
} // namespace Skill

namespace Equipment {
inline constexpr int LEVEL_EQUIPMENT_MAX = 20;
} // namespace Equipment

} // namespace GameConst
