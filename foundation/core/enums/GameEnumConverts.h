/*
 * Holds constexpr tables that carry a value from one part of the game to another: a combo step to
 * a hit box, a skill slot to a button, equipment, difficulty or rarity to a daily quest, a reward
 * to a stone's rarity, a label or an index. Each is keyed by the first member of its pairs. Enum
 * values are paired by enumerator, not by number, which matters for the combo table:
 * ATTACK_NORMAL_1 is 1 as a step and 0 as a hit box.
 */
#pragma once

#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/helpers/FixedMap.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"

#include <string_view>

// Enum-to-enum and enum-to-text tables. Some tables cover only part of their key enum
// (CONVERT_REWARD_TO_NAME has no FUEL, CONVERT_REWARD_TO_INDEX only GOLD, GEM and FUEL): test
// with contains() where a key may be absent.
namespace GameEnumConverts {

// The combo step of the normal attack to the hit box that strikes.
inline constexpr auto CONVER_ATTACK_NORMAL_TO_ATTACK_COMMOND = fixedMap<TypeAttackNormal, TypeAttackHero>({
    {TypeAttackNormal::ATTACK_NORMAL_1, TypeAttackHero::ATTACK_NORMAL_1},
    {TypeAttackNormal::ATTACK_NORMAL_2, TypeAttackHero::ATTACK_NORMAL_2},
    {TypeAttackNormal::ATTACK_NORMAL_3, TypeAttackHero::ATTACK_NORMAL_3},
});

// Skill slot index to its control button.
inline constexpr auto CONVER_SKILL_ARRAY_TO_ID_BUTTON_SKILL = fixedMap<int, ButtonSkill>({
    {0, ButtonSkill::SLOT_SKILL_1},
    {1, ButtonSkill::SLOT_SKILL_2},
    {2, ButtonSkill::SLOT_SKILL_3},
    {3, ButtonSkill::SLOT_SKILL_4},
});

// The quest that belongs to upgrading each equipment type. The names do not match letter for
// letter, BOOT leading to UPGRADE_BOOTS, so the quest cannot be built from the type's text.
inline constexpr auto CONVERT_EQUIP_TO_DAILY_QUEST = fixedMap<EQUIPMENT_TYPE, TYPE_DAILY_QUEST>({
    {EQUIPMENT_TYPE::HELMET, TYPE_DAILY_QUEST::UPGRADE_HELMET},
    {EQUIPMENT_TYPE::ARMOR, TYPE_DAILY_QUEST::UPGRADE_ARMOR},
    {EQUIPMENT_TYPE::BOOT, TYPE_DAILY_QUEST::UPGRADE_BOOTS},
    {EQUIPMENT_TYPE::GLOVE, TYPE_DAILY_QUEST::UPGRADE_GLOVE},
    {EQUIPMENT_TYPE::RING, TYPE_DAILY_QUEST::UPGRADE_RING},
    {EQUIPMENT_TYPE::AMULET, TYPE_DAILY_QUEST::UPGRADE_AMULET},
});

// The quest for playing a level at each difficulty. All four LEVEL_DIFFICULT values have a row, so
// a lookup misses only for a number outside the enum; a fifth difficulty would need a row here and
// in the boss table below.
inline constexpr auto CONVERT_MODE_PLAYE_TO_PLAY_LEVEL_QUEST = fixedMap<LEVEL_DIFFICULT, TYPE_DAILY_QUEST>({
    {LEVEL_DIFFICULT::NORMAL, TYPE_DAILY_QUEST::PLAY_LEVEL_IN_NORMAL_MODE},
    {LEVEL_DIFFICULT::HARD, TYPE_DAILY_QUEST::PLAY_LEVEL_IN_HARD_MODE},
    {LEVEL_DIFFICULT::HELL, TYPE_DAILY_QUEST::PLAY_LEVEL_IN_HELL_MODE},
    {LEVEL_DIFFICULT::EPIC, TYPE_DAILY_QUEST::PLAY_LEVEL_IN_EPIC_MODE},
});

// Same keys as the table above, but for beating the boss: HARD gives PLAY_LEVEL_IN_HARD_MODE there
// and DEFEAT_HARD_BOSS here. NORMAL leads to DEFEAT_COMMOND_BOSS, the one row that does not repeat
// its difficulty's name.
inline constexpr auto CONVERT_MODE_PLAYE_TO_DEFEAT_BOSS_QUEST = fixedMap<LEVEL_DIFFICULT, TYPE_DAILY_QUEST>({
    {LEVEL_DIFFICULT::NORMAL, TYPE_DAILY_QUEST::DEFEAT_COMMOND_BOSS},
    {LEVEL_DIFFICULT::HARD, TYPE_DAILY_QUEST::DEFEAT_HARD_BOSS},
    {LEVEL_DIFFICULT::HELL, TYPE_DAILY_QUEST::DEFEAT_HELL_BOSS},
    {LEVEL_DIFFICULT::EPIC, TYPE_DAILY_QUEST::DEFEAT_EPIC_BOSS},
});

// The quest for crafting equipment of each rarity, one quest per rarity, so crafting an EPIC piece
// maps to CRAFT_EPIC_EQUIPMENT and not to those of the lower rarities.
inline constexpr auto CONVERT_RARITY_TO_DAILY_QUEST = fixedMap<RARITY, TYPE_DAILY_QUEST>({
    {RARITY::COMMON, TYPE_DAILY_QUEST::CRAFT_COMMOND_EQUIPMENT},
    {RARITY::RARE, TYPE_DAILY_QUEST::CRAFT_RARE_EQUIPMENT},
    {RARITY::SUPER_RARE, TYPE_DAILY_QUEST::CRAFT_SUPER_RARE_EQUIPMENT},
    {RARITY::EPIC, TYPE_DAILY_QUEST::CRAFT_EPIC_EQUIPMENT},
});

// Only the stone rewards have a row; GOLD, GEM, KEY and the potions do not, so contains() also
// tells whether a reward is a stone. The tier rises with rarity: TIER_III_STONE gives SUPER_RARE.
inline constexpr auto CONVERT_REWARD_TO_STONE = fixedMap<REWARD, RARITY>({
    {REWARD::TIER_I_STONE, RARITY::COMMON},
    {REWARD::TIER_II_STONE, RARITY::RARE},
    {REWARD::TIER_III_STONE, RARITY::SUPER_RARE},
    {REWARD::TIER_IV_STONE, RARITY::EPIC},
});

// No entry for FUEL.
inline constexpr auto CONVERT_REWARD_TO_NAME = fixedMap<REWARD, std::string_view>({
    {REWARD::GOLD, "Gold"},
    {REWARD::GEM, "Gem"},
    {REWARD::HEALTH_UP, "HP potion"},
    {REWARD::ARMOR_UP, "Defense Potion"},
    {REWARD::DAMAGE_UP, "Attack Potion"},
    {REWARD::TIER_I_STONE, "Tier-I Stone"},
    {REWARD::TIER_II_STONE, "Tier-II Stone"},
    {REWARD::TIER_III_STONE, "Tier-III Stone"},
    {REWARD::TIER_IV_STONE, "Tier-IV Stone"},
    {REWARD::KEY, "Key"},
});

// Index of the currency fly-in effect; only these three.
inline constexpr auto CONVERT_REWARD_TO_INDEX = fixedMap<REWARD, int>({
    {REWARD::GOLD, 0},
    {REWARD::GEM, 1},
    {REWARD::FUEL, 2},
});

// Description format of a skin's bonus.
inline constexpr auto CONVERT_REWARD_BUY_SKIN_TO_DES = fixedMap<REWARD_BUY_SKIN, std::string_view>({
    {REWARD_BUY_SKIN::GOLD, "+{0}% gold after clear stage"},
    {REWARD_BUY_SKIN::ENEGRY, "-{0}%enegry needed to play"},
    {REWARD_BUY_SKIN::DAMAGE, "+{0}% damage"},
    {REWARD_BUY_SKIN::DEFENSE, "+{0}% defense"},
    {REWARD_BUY_SKIN::HP, "+{0}% hp"},
    {REWARD_BUY_SKIN::SPEED_MOVE, "+{0}% move speed"},
    {REWARD_BUY_SKIN::CRITICAL, "+{0}% critical"},
    {REWARD_BUY_SKIN::TIME_RESTORE_SKILL, "-{0}% time to cooldown skill"},
});

} // namespace GameEnumConverts
