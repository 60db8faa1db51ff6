#pragma once

#include "engine/core/Math.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/helpers/FixedMap.h"

#include <array>
#include <string_view>

// The numbers and names that decide the game's behaviour, in groups. Arrays indexed by
// LEVEL_DIFFICULT follow its order: NORMAL, HARD, HELL, EPIC.
namespace GameConst {

inline constexpr int NUMBER_LEVEL_IN_A_ZONE = 10;
inline constexpr int MAX_ZONE = 4;
// Reward cards laid out after a first win, and how many of them the player may open.
inline constexpr int MAX_REWARD_ENDGAME = 15;
inline constexpr int NUMBER_OPEN_REWARD = 3;
// Share of the reward paid for winning a level again.
inline constexpr float REWARD_WIN_AGAIN = 0.15f;
// Multiplier of the coins picked up in a won battle.
inline constexpr int GOLD_INGAME_MULTIPLY = 3;
inline constexpr int GEM_REVIVE = 5;
inline constexpr int GOLD_REVIVE = 500;
inline constexpr int NUMBER_REVIVE = 3;
inline constexpr int STONE_REQUIRE_COMBINE = 4;
// Gems per remaining second to finish a craft at once (the float nearest 1/180):
// price = int(seconds * GEM_PER_SECOND) + 1.
inline constexpr float GEM_PER_SECOND = 0.0055555557f;
// Zone titles by zone index 0..3.
inline constexpr std::array<std::string_view, 4> NAME_ZONE = {
    "Zone 1 - Jungle", "Zone 2 - Graveyard", "Zone 3 - Desert", "Zone 4 - Castle"};
// Where the hero is placed at the start of a battle.
inline constexpr engine::Vec3 PLAYER_START_POS{-8.f, -1.22f, 0.f};
// Highest normal-mode level the player must have reached to choose a difficulty.
inline constexpr auto LEVEL_UNLOCK = fixedMap<LEVEL_DIFFICULT, int>({
    {LEVEL_DIFFICULT::NORMAL, 0},
    {LEVEL_DIFFICULT::HARD, 3},
    {LEVEL_DIFFICULT::HELL, 5},
    {LEVEL_DIFFICULT::EPIC, 10},
});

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

// Animation event names of the hero.
namespace HeroString {
inline constexpr std::string_view START_ANI_CHARACTER = "on";
inline constexpr std::string_view START_ATTACK_CHARACTER = "start_attack";
inline constexpr std::string_view END_ATTACK_CHARACTER = "end_attack";
} // namespace HeroString

// Animation event names of the enemies.
namespace EnemyString {
inline constexpr std::string_view START_ATTACK_ENEMY = "attack";
inline constexpr std::string_view END_ATTACK_ENEMY = "end_attack";
} // namespace EnemyString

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

// Gold to combine stones, by the rarity combined.
namespace PriceCombine {
inline constexpr int PRICE_COMMON = 0;
inline constexpr int PRICE_RARE = 50;
inline constexpr int PRICE_SUPER_RARE = 100;
inline constexpr int PRICE_EPIC = 200;
} // namespace PriceCombine

namespace BonusRewardEndgame {
inline constexpr int BONUS_RARE = 3;
inline constexpr int BONUS_SUPER_RARE = 2;
inline constexpr int BONUS_EPIC = 1;
} // namespace BonusRewardEndgame

namespace DailyQuest {
inline constexpr int MAX_DAILY_QUEST = 7;
inline constexpr int QUEST_NUMBER_TO_COMPLELED = 5;
inline constexpr int PRICE_GEM_RESET_QUEST = 5;
} // namespace DailyQuest

namespace DailyShop {
inline constexpr int PRICE_TO_REFRESH = 5;
} // namespace DailyShop

namespace Chest {
inline constexpr std::string_view ANI_CHEST_PRE_OPEN = "pre-open";
inline constexpr std::string_view ANI_CHEST_OPEN = "open";
inline constexpr std::string_view ANI_CHEST_IDLE = "idle";
inline constexpr int MIN_TIME_COUNT_DOWN_FREE_CHEST = 15;
inline constexpr int MIN_TIME_SAVE_COUNT_DOWN_CHEST = 1;
inline constexpr int NUMBER_KEY_MAGICAL_CHEST = 5;
inline constexpr int MAX_AMOUNT_OPEN_FREE_CHEST = 5;
} // namespace Chest

// Free gold and free energy from videos; count-downs in seconds.
namespace SHOP {
inline constexpr int MAX_PLAY_VIDEO_FREE_COIN = 5;
inline constexpr int TIME_COUNT_DOWN_FREE_COIN = 300;
inline constexpr int MAX_PLAY_VIDEO_FREE_FUEL = 3;
inline constexpr int TIME_COUNT_DOWN_FREE_FUEL = 300;
} // namespace SHOP

namespace FUEL {
inline constexpr int MAX_FUEL = 150;
// Minutes per energy point.
inline constexpr int TIME_COUNTER_FUEL = 2;
// Energy to play a level, by zone 0..3.
inline constexpr std::array<int, 4> FUEL_MINUS = {10, 11, 12, 13};
// Extra energy, by LEVEL_DIFFICULT.
inline constexpr std::array<int, 4> FUEL_BETWEEN_2_MODE = {0, 1, 2, 3};
} // namespace FUEL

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

namespace Interstitial {
inline constexpr int NUMBER_REQUEST_FAIL = 5;
// Seconds.
inline constexpr int TIME_DELAY = 15;
} // namespace Interstitial

namespace LevelIngameRequire {
// The daily shop and the links to it show once the highest normal level is above this.
inline constexpr int LEVEL_OPEN_DAILYS_SHOP = 5;
} // namespace LevelIngameRequire

// Local-notification ids.
namespace PushNotification {
inline constexpr int ID_PUSH_FREE_CHEST = 1;
inline constexpr int ID_PUSH_CRAFT_EQUIP = 2;
inline constexpr int ID_PUSH_NEW_DAY = 3;
inline constexpr int ID_PUSH_FUEL = 4;
} // namespace PushNotification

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

// Build settings (ZH_PACKAGE_NAME, ZH_ATTRIBUTION_DEV_KEY, ZH_ADS_APP_KEY): the product's
// accounts stay out of the sources. Never log the keys.
namespace Project {
extern const std::string_view PACKAGE_NAME;
// The install-attribution service's developer key: 22 letters and digits.
extern const std::string_view ATTRIBUTION_DEV_KEY;
// The advertising service's application key: 8 hexadecimal digits.
extern const std::string_view ADS_APP_KEY;
} // namespace Project

} // namespace GameConst
