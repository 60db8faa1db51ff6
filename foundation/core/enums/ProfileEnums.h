/*
 * Fixes the numbers and texts by which profile data, items, currencies and rewards are identified.
 * Each enum has an EnumNames specialisation further down that pairs its values with their texts;
 * the two lists are written separately, so a new value needs a line in both. Numbers have meaning
 * only within their own enum: fuel is 2 in USER_DATA_SIMPLE but 10 in REWARD, so a cast from one
 * enum to another can select something else. Since saves rely on both forms, add new values with
 * unused numbers instead of renumbering.
 */
#pragma once

#include "foundation/core/enums/EnumNames.h"

// Enumerations of the player's profile and of the items, currencies and rewards it holds.
// The numbers and names are part of the save format.

enum class USER_DATA_SIMPLE : int {
    COIN = 0,
    GEM = 1,
    FUEL = 2,
    ID_HERO_CURRENT = 3,
    IS_UNLIMITED_ENERGY = 4,
    LAST_DAY_REWARD_INDEX = 5,
    KEY = 6,
    NUMBER_ROUND_LOGIN = 7,
    MAX_FUEL = 8,
};

enum class CHARACTER_CLASS : int { SWORDMAN = 0, KNIGHT = 1, ARCHER = 2, WIZARD = 3 };

// NONE sits at -1 so that the wearable types run from 0 to 5 and equal their positions in
// kEquipmentSlots: BOOT is 2, and kEquipmentSlots[2] is BOOT. A value-initialised EQUIPMENT_TYPE
// is therefore HELMET, not NONE.
enum class EQUIPMENT_TYPE : int { NONE = -1, HELMET = 0, ARMOR = 1, BOOT = 2, GLOVE = 3, RING = 4, AMULET = 5 };

// The six slots a hero wears, in the order every sum and list walks them.
inline constexpr EQUIPMENT_TYPE kEquipmentSlots[] = {EQUIPMENT_TYPE::HELMET, EQUIPMENT_TYPE::ARMOR,
                                                     EQUIPMENT_TYPE::BOOT,   EQUIPMENT_TYPE::GLOVE,
                                                     EQUIPMENT_TYPE::RING,   EQUIPMENT_TYPE::AMULET};

enum class ITEM_TYPE : int { HP = 0, ATTACK = 1, DEFENSE = 2 };

enum class RARITY : int { COMMON = 0, RARE = 1, SUPER_RARE = 2, EPIC = 3 };

// Zero is a real stone, so STONE_TYPE{} means RED; a field that starts without a stone has to be
// set to NONE explicitly.
enum class STONE_TYPE : int { NONE = -1, RED = 0, BLUE = 1, YELLOW = 2, GREEN = 3, WHITE = 4, PURPLE = 5 };

enum class REWARD : int {
    GOLD = 0,
    GEM = 1,
    HEALTH_UP = 2,
    ARMOR_UP = 3,
    DAMAGE_UP = 4,
    // The four stone rewards are consecutive, so the value minus 4 gives the tier: TIER_III_STONE
    // is 7, and 7 - 4 = 3. A number inserted between them would break that relation.
    TIER_I_STONE = 5,
    TIER_II_STONE = 6,
    TIER_III_STONE = 7,
    TIER_IV_STONE = 8,
    KEY = 9,
    FUEL = 10,
};

// The bonus a skin carries.
enum class REWARD_BUY_SKIN : int {
    // NONE is 0 here, not -1 as in EQUIPMENT_TYPE and STONE_TYPE, which moves GOLD to 1, while
    // REWARD and CURRENCY have it at 0.
    NONE = 0,
    GOLD = 1,
    ENEGRY = 2,
    DAMAGE = 3,
    DEFENSE = 4,
    HP = 5,
    SPEED_MOVE = 6,
    CRITICAL = 7,
    TIME_RESTORE_SKILL = 8,
};

enum class TYPE_UPGRADE : int { HP = 0, DAMAGE = 1, DEFENSE = 2, CRITICAL = 3 };

// The first two numbers agree with COIN and GEM in USER_DATA_SIMPLE, but the agreement ends there:
// 2 is ADS here and FUEL there.
enum class CURRENCY : int { GOLD = 0, GEM = 1, ADS = 2, MISSION = 3 };

enum class ID_CHEST : int {
    // Ids start at 1, so a value-initialised ID_CHEST matches no chest, and a zero-based array
    // needs the id minus 1: FREE_CHEST would use index 0.
    FREE_CHEST = 1,
    COMMOND_CHEST = 2,
    SUPER_CHEST = 3,
    MAGICAL_CHEST = 4,
    SUPER_MAGICAL_CHEST = 5,
    DAILY_CHEST = 6,
};

// An explicit specialisation has to be declared before any use that would instantiate the template
// for this enum; keeping it in the enum's own header ensures that.
template <>
struct EnumNames<USER_DATA_SIMPLE> {
    using E = USER_DATA_SIMPLE;
    static constexpr auto entries = enumEntries<E>({
        {E::COIN, "COIN"},
        {E::GEM, "GEM"},
        {E::FUEL, "FUEL"},
        {E::ID_HERO_CURRENT, "ID_HERO_CURRENT"},
        {E::IS_UNLIMITED_ENERGY, "IS_UNLIMITED_ENERGY"},
        {E::LAST_DAY_REWARD_INDEX, "LAST_DAY_REWARD_INDEX"},
        {E::KEY, "KEY"},
        {E::NUMBER_ROUND_LOGIN, "NUMBER_ROUND_LOGIN"},
        {E::MAX_FUEL, "MAX_FUEL"},
    });
};

template <>
struct EnumNames<CHARACTER_CLASS> {
    using E = CHARACTER_CLASS;
    static constexpr auto entries = enumEntries<E>({
        {E::SWORDMAN, "SWORDMAN"},
        {E::KNIGHT, "KNIGHT"},
        {E::ARCHER, "ARCHER"},
        {E::WIZARD, "WIZARD"},
    });
};

template <>
struct EnumNames<EQUIPMENT_TYPE> {
    using E = EQUIPMENT_TYPE;
    // NONE has a text as well, although kEquipmentSlots leaves it out, so a walk over these
    // entries meets one value more than a walk over the slots.
    static constexpr auto entries = enumEntries<E>({
        {E::NONE, "NONE"},
        {E::HELMET, "HELMET"},
        {E::ARMOR, "ARMOR"},
        {E::BOOT, "BOOT"},
        {E::GLOVE, "GLOVE"},
        {E::RING, "RING"},
        {E::AMULET, "AMULET"},
    });
};

template <>
struct EnumNames<ITEM_TYPE> {
    using E = ITEM_TYPE;
    static constexpr auto entries = enumEntries<E>({
        {E::HP, "HP"},
        {E::ATTACK, "ATTACK"},
        {E::DEFENSE, "DEFENSE"},
    });
};

template <>
struct EnumNames<RARITY> {
    using E = RARITY;
    static constexpr auto entries = enumEntries<E>({
        {E::COMMON, "COMMON"},
        {E::RARE, "RARE"},
        {E::SUPER_RARE, "SUPER_RARE"},
        {E::EPIC, "EPIC"},
    });
};

template <>
struct EnumNames<STONE_TYPE> {
    using E = STONE_TYPE;
    static constexpr auto entries = enumEntries<E>({
        {E::NONE, "NONE"},
        {E::RED, "RED"},
        {E::BLUE, "BLUE"},
        {E::YELLOW, "YELLOW"},
        {E::GREEN, "GREEN"},
        {E::WHITE, "WHITE"},
        {E::PURPLE, "PURPLE"},
    });
};

template <>
struct EnumNames<REWARD> {
    using E = REWARD;
    // A text alone does not identify the enum: "KEY" stands for 9 here and for 6 in
    // USER_DATA_SIMPLE, so the enum type must be known before a name is looked up.
    static constexpr auto entries = enumEntries<E>({
        {E::GOLD, "GOLD"},
        {E::GEM, "GEM"},
        {E::HEALTH_UP, "HEALTH_UP"},
        {E::ARMOR_UP, "ARMOR_UP"},
        {E::DAMAGE_UP, "DAMAGE_UP"},
        {E::TIER_I_STONE, "TIER_I_STONE"},
        {E::TIER_II_STONE, "TIER_II_STONE"},
        {E::TIER_III_STONE, "TIER_III_STONE"},
        {E::TIER_IV_STONE, "TIER_IV_STONE"},
        {E::KEY, "KEY"},
        {E::FUEL, "FUEL"},
    });
};

template <>
struct EnumNames<REWARD_BUY_SKIN> {
    using E = REWARD_BUY_SKIN;
    // The texts are literals, so renaming an enumerator does not alter them. ENEGRY is the
    // spelling in the save format and must stay as it is for existing data to match.
    static constexpr auto entries = enumEntries<E>({
        {E::NONE, "NONE"},
        {E::GOLD, "GOLD"},
        {E::ENEGRY, "ENEGRY"},
        {E::DAMAGE, "DAMAGE"},
        {E::DEFENSE, "DEFENSE"},
        {E::HP, "HP"},
        {E::SPEED_MOVE, "SPEED_MOVE"},
        {E::CRITICAL, "CRITICAL"},
        {E::TIME_RESTORE_SKILL, "TIME_RESTORE_SKILL"},
    });
};

template <>
struct EnumNames<TYPE_UPGRADE> {
    using E = TYPE_UPGRADE;
    static constexpr auto entries = enumEntries<E>({
        {E::HP, "HP"},
        {E::DAMAGE, "DAMAGE"},
        {E::DEFENSE, "DEFENSE"},
        {E::CRITICAL, "CRITICAL"},
    });
};

template <>
struct EnumNames<CURRENCY> {
    using E = CURRENCY;
    static constexpr auto entries = enumEntries<E>({
        {E::GOLD, "GOLD"},
        {E::GEM, "GEM"},
        {E::ADS, "ADS"},
        {E::MISSION, "MISSION"},
    });
};

template <>
struct EnumNames<ID_CHEST> {
    using E = ID_CHEST;
    // The rows start at FREE_CHEST, so a row's position is one less than its id: DAILY_CHEST is 6
    // but stands at position 5, counting from 0.
    static constexpr auto entries = enumEntries<E>({
        {E::FREE_CHEST, "FREE_CHEST"},
        {E::COMMOND_CHEST, "COMMOND_CHEST"},
        {E::SUPER_CHEST, "SUPER_CHEST"},
        {E::MAGICAL_CHEST, "MAGICAL_CHEST"},
        {E::SUPER_MAGICAL_CHEST, "SUPER_MAGICAL_CHEST"},
        {E::DAILY_CHEST, "DAILY_CHEST"},
    });
};
