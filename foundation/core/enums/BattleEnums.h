/*
 * Gives the battle's enumerations explicit integer values and pairs each with an EnumNames table,
 * from which enumName, toString, parseEnum and isDefined work. The text repeats each enumerator's
 * spelling exactly. A new enumerator needs a row in its table too: without one, isDefined returns
 * false and toString gives its number instead of a name.
 */
#pragma once

#include "foundation/core/enums/EnumNames.h"

// Enumerations of a battle: difficulty and mode, hits, attacks, skills and the control slots.

enum class LEVEL_DIFFICULT : int { NORMAL = 0, HARD = 1, HELL = 2, EPIC = 3 };

enum class GameMode : int { NORMAL = 0, ENDLESS = 1, BOSSMODE = 2 };

enum class TYPE_TAKE_DAMAGE : int { NORMAL = 0, SKILL = 1 };

// The steps of the normal-attack combo.
enum class TypeAttackNormal : int { NONE = 0, ATTACK_NORMAL_1 = 1, ATTACK_NORMAL_2 = 2, ATTACK_NORMAL_3 = 3 };

// The hero's hit boxes, one per attack.
enum class TypeAttackHero : int {
    // Starts at 0, while TypeAttackNormal gives the same name the value 1, so a plain cast between
    // the two lands one attack too far. CONVER_ATTACK_NORMAL_TO_ATTACK_COMMOND makes the
    // conversion.
    ATTACK_NORMAL_1 = 0,
    ATTACK_NORMAL_2 = 1,
    ATTACK_NORMAL_3 = 2,
    DASH_ATTACK = 3,
    JUMP_ATTACK = 4,
    // From here SKILL_n has the value n + 4: SKILL_1 is 5 and SKILL_10 is 14.
    SKILL_1 = 5,
    SKILL_2 = 6,
    SKILL_3 = 7,
    SKILL_4 = 8,
    SKILL_5 = 9,
    SKILL_6 = 10,
    SKILL_7 = 11,
    SKILL_8 = 12,
    SKILL_9 = 13,
    SKILL_10 = 14,
    REVIVE = 15,
};

// The twelve control slots; also the index of each button in the controls' list.
enum class ButtonSkill : int {
    GO_LEFT_BUTTON = 0,
    GO_RIGHT_BUTTON = 1,
    ATTACK_NORMAL_BUTTON = 2,
    DASH_BUTTON = 3,
    JUMP_BUTON = 4,
    // Skill slots run without a gap from 5, so slot index i corresponds to value 5 + i, matching
    // CONVER_SKILL_ARRAY_TO_ID_BUTTON_SKILL: index 3 gives SLOT_SKILL_4, which is 8.
    SLOT_SKILL_1 = 5,
    SLOT_SKILL_2 = 6,
    SLOT_SKILL_3 = 7,
    SLOT_SKILL_4 = 8,
    ITEM_HP = 9,
    ITEM_ATTACK = 10,
    ITEM_DEFENSE = 11,
};

// How a skill ends: at once, or after lasting a while.
enum class SKILL_TYPE : int { INSTANT = 0, LASTING = 1 };

// How the hero moves while a skill runs.
enum class MOVE_TYPE : int { NONE = 0, AUTO = 1, MOVE = 2 };

template <>
struct EnumNames<LEVEL_DIFFICULT> {
    using E = LEVEL_DIFFICULT;
    // enumEntries takes the array length from the list, so a new row needs no count changed.
    static constexpr auto entries = enumEntries<E>({
        {E::NORMAL, "NORMAL"},
        {E::HARD, "HARD"},
        {E::HELL, "HELL"},
        {E::EPIC, "EPIC"},
    });
};

// "NORMAL" is also a name in LEVEL_DIFFICULT and TYPE_TAKE_DAMAGE, so the text alone does not tell
// the enum; parseEnum needs the type.
template <>
struct EnumNames<GameMode> {
    using E = GameMode;
    static constexpr auto entries = enumEntries<E>({
        {E::NORMAL, "NORMAL"},
        {E::ENDLESS, "ENDLESS"},
        {E::BOSSMODE, "BOSSMODE"},
    });
};

template <>
struct EnumNames<TYPE_TAKE_DAMAGE> {
    using E = TYPE_TAKE_DAMAGE;
    static constexpr auto entries = enumEntries<E>({
        {E::NORMAL, "NORMAL"},
        {E::SKILL, "SKILL"},
    });
};

// NONE has a row of its own, so value 0 counts as defined and reads "NONE", not "0".
template <>
struct EnumNames<TypeAttackNormal> {
    using E = TypeAttackNormal;
    static constexpr auto entries = enumEntries<E>({
        {E::NONE, "NONE"},
        {E::ATTACK_NORMAL_1, "ATTACK_NORMAL_1"},
        {E::ATTACK_NORMAL_2, "ATTACK_NORMAL_2"},
        {E::ATTACK_NORMAL_3, "ATTACK_NORMAL_3"},
    });
};

template <>
struct EnumNames<TypeAttackHero> {
    using E = TypeAttackHero;
    // Lookups compare row by row, so the order of rows does not change a result as long as values
    // and names stay unique.
    static constexpr auto entries = enumEntries<E>({
        {E::ATTACK_NORMAL_1, "ATTACK_NORMAL_1"},
        {E::ATTACK_NORMAL_2, "ATTACK_NORMAL_2"},
        {E::ATTACK_NORMAL_3, "ATTACK_NORMAL_3"},
        {E::DASH_ATTACK, "DASH_ATTACK"},
        {E::JUMP_ATTACK, "JUMP_ATTACK"},
        {E::SKILL_1, "SKILL_1"},
        {E::SKILL_2, "SKILL_2"},
        {E::SKILL_3, "SKILL_3"},
        {E::SKILL_4, "SKILL_4"},
        {E::SKILL_5, "SKILL_5"},
        {E::SKILL_6, "SKILL_6"},
        {E::SKILL_7, "SKILL_7"},
        {E::SKILL_8, "SKILL_8"},
        {E::SKILL_9, "SKILL_9"},
        {E::SKILL_10, "SKILL_10"},
        {E::REVIVE, "REVIVE"},
    });
};

// JUMP_BUTON is matched as spelled here: parseEnum finds nothing for "JUMP_BUTTON", and changing
// the text would stop strings already written from parsing.
template <>
struct EnumNames<ButtonSkill> {
    using E = ButtonSkill;
    static constexpr auto entries = enumEntries<E>({
        {E::GO_LEFT_BUTTON, "GO_LEFT_BUTTON"},
        {E::GO_RIGHT_BUTTON, "GO_RIGHT_BUTTON"},
        {E::ATTACK_NORMAL_BUTTON, "ATTACK_NORMAL_BUTTON"},
        {E::DASH_BUTTON, "DASH_BUTTON"},
        {E::JUMP_BUTON, "JUMP_BUTON"},
        {E::SLOT_SKILL_1, "SLOT_SKILL_1"},
        {E::SLOT_SKILL_2, "SLOT_SKILL_2"},
        {E::SLOT_SKILL_3, "SLOT_SKILL_3"},
        {E::SLOT_SKILL_4, "SLOT_SKILL_4"},
        {E::ITEM_HP, "ITEM_HP"},
        {E::ITEM_ATTACK, "ITEM_ATTACK"},
        {E::ITEM_DEFENSE, "ITEM_DEFENSE"},
    });
};

template <>
struct EnumNames<SKILL_TYPE> {
    using E = SKILL_TYPE;
    static constexpr auto entries = enumEntries<E>({
        {E::INSTANT, "INSTANT"},
        {E::LASTING, "LASTING"},
    });
};

// A value outside the table, such as 3, becomes "3" in toString, and parseEnum does not turn that
// back into a value, since it matches names only.
template <>
struct EnumNames<MOVE_TYPE> {
    using E = MOVE_TYPE;
    static constexpr auto entries = enumEntries<E>({
        {E::NONE, "NONE"},
        {E::AUTO, "AUTO"},
        {E::MOVE, "MOVE"},
    });
};
