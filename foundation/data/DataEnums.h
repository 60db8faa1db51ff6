#pragma once

#include "foundation/core/enums/EnumNames.h"

// Enumerations that only the static game data and its readers use. The data files name the
// values exactly as written here.

// How a skin is unlocked. UNLOCKED_AT_START (value 2) marks a skin that every player owns
// from the first run; it offers no unlock action.
enum class CONDITION_BUY_SKIN : int { NONE = 0, GEM = 1, UNLOCKED_AT_START = 2, ADS = 3, EQUIP_COLLECTION = 4 };

// A hero's walking pace, from its speed factor (Character::GetTypeMove).
enum class TYPE_MOVE : int { SLOW = 0, MEDIUM = 1, FAST = 2 };

// The effect shown where an enemy is about to appear.
enum class TYPE_EFFECT_APPEAR : int { SMALL_GROUND = 0, BIG_GROUND = 1, ON_AIR = 2, NONE = 3 };

// Looks of the claim, craft, combine and unlock buttons.
enum class TYPE_PRIZE_BUTTON : int { GRAY_1 = 0, GRAY_2 = 1, YELLOW = 2, GREEN_1 = 3, GREEN_2 = 4 };

template <>
struct EnumNames<CONDITION_BUY_SKIN> {
    using E = CONDITION_BUY_SKIN;
    static constexpr auto entries = enumEntries<E>({
        {E::NONE, "NONE"},
        {E::GEM, "GEM"},
        {E::UNLOCKED_AT_START, "UNLOCKED_AT_START"},
        {E::ADS, "ADS"},
        {E::EQUIP_COLLECTION, "EQUIP_COLLECTION"},
    });
};

template <>
struct EnumNames<TYPE_MOVE> {
    using E = TYPE_MOVE;
    static constexpr auto entries = enumEntries<E>({
        {E::SLOW, "SLOW"},
        {E::MEDIUM, "MEDIUM"},
        {E::FAST, "FAST"},
    });
};

template <>
struct EnumNames<TYPE_EFFECT_APPEAR> {
    using E = TYPE_EFFECT_APPEAR;
    static constexpr auto entries = enumEntries<E>({
        {E::SMALL_GROUND, "SMALL_GROUND"},
        {E::BIG_GROUND, "BIG_GROUND"},
        {E::ON_AIR, "ON_AIR"},
        {E::NONE, "NONE"},
    });
};

template <>
struct EnumNames<TYPE_PRIZE_BUTTON> {
    using E = TYPE_PRIZE_BUTTON;
    static constexpr auto entries = enumEntries<E>({
        {E::GRAY_1, "GRAY_1"},
        {E::GRAY_2, "GRAY_2"},
        {E::YELLOW, "YELLOW"},
        {E::GREEN_1, "GREEN_1"},
        {E::GREEN_2, "GREEN_2"},
    });
};
