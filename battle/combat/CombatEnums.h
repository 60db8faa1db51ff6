#pragma once

#include "foundation/core/enums/EnumNames.h"

// The pooled hit and death effects of the ordinary enemies. From 8 on DIE comes before BLOOD;
// the numbering is the order of the spawner's effect list (entry i has key i).
enum class EffectKey : int {
    ENEMY_1_BLOOD = 0,
    ENEMY_1_DIE = 1,
    ENEMY_2_BLOOD = 2,
    ENEMY_2_DIE = 3,
    ENEMY_3_BLOOD = 4,
    ENEMY_3_DIE = 5,
    ENEMY_4_BLOOD = 6,
    ENEMY_4_DIE = 7,
    ENEMY_5_DIE = 8,
    ENEMY_5_BLOOD = 9,
    ENEMY_6_DIE = 10,
    ENEMY_6_BLOOD = 11,
    ENEMY_7_DIE = 12,
    ENEMY_7_BLOOD = 13,
    ENEMY_20_DIE = 14,
    ENEMY_20_BLOOD = 15,
    ENEMY_21_DIE = 16,
    ENEMY_21_BLOOD = 17,
    ENEMY_22_DIE = 18,
    ENEMY_22_BLOOD = 19,
};
inline constexpr int kEffectKeyCount = 20;

// The side a screen warning points at.
enum class TYPE_WARNING : int { LEFT = 0, RIGHT = 1, TOP = 2, DOWN = 3 };

template <>
struct EnumNames<EffectKey> {
    using E = EffectKey;
    static constexpr auto entries = enumEntries<E>({
        {E::ENEMY_1_BLOOD, "ENEMY_1_BLOOD"},   {E::ENEMY_1_DIE, "ENEMY_1_DIE"},
        {E::ENEMY_2_BLOOD, "ENEMY_2_BLOOD"},   {E::ENEMY_2_DIE, "ENEMY_2_DIE"},
        {E::ENEMY_3_BLOOD, "ENEMY_3_BLOOD"},   {E::ENEMY_3_DIE, "ENEMY_3_DIE"},
        {E::ENEMY_4_BLOOD, "ENEMY_4_BLOOD"},   {E::ENEMY_4_DIE, "ENEMY_4_DIE"},
        {E::ENEMY_5_DIE, "ENEMY_5_DIE"},       {E::ENEMY_5_BLOOD, "ENEMY_5_BLOOD"},
        {E::ENEMY_6_DIE, "ENEMY_6_DIE"},       {E::ENEMY_6_BLOOD, "ENEMY_6_BLOOD"},
        {E::ENEMY_7_DIE, "ENEMY_7_DIE"},       {E::ENEMY_7_BLOOD, "ENEMY_7_BLOOD"},
        {E::ENEMY_20_DIE, "ENEMY_20_DIE"},     {E::ENEMY_20_BLOOD, "ENEMY_20_BLOOD"},
        {E::ENEMY_21_DIE, "ENEMY_21_DIE"},     {E::ENEMY_21_BLOOD, "ENEMY_21_BLOOD"},
        {E::ENEMY_22_DIE, "ENEMY_22_DIE"},     {E::ENEMY_22_BLOOD, "ENEMY_22_BLOOD"},
    });
};

template <>
struct EnumNames<TYPE_WARNING> {
    using E = TYPE_WARNING;
    static constexpr auto entries = enumEntries<E>({
        {E::LEFT, "LEFT"},
        {E::RIGHT, "RIGHT"},
        {E::TOP, "TOP"},
        {E::DOWN, "DOWN"},
    });
};
