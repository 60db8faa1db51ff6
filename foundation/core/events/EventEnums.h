/*
 * Defines the ids that select a listener list in EventDispatcher and the badge kinds carried by
 * EventGlobalManager's relay, with a text for each value. The two enums are independent.
 */
#pragma once

#include "foundation/core/enums/EnumNames.h"

#include <cstdint>

// Ids of the events posted through EventDispatcher. The numbers are fixed, with gaps.
enum class EventID : std::uint8_t {
    // EventDispatcher does not treat this id specially: listeners registered under it would be
    // called like those of any other.
    None = 0,
    GO_LEFT_UP = 1,
    GO_LEFT_DOWN = 2,
    // Down comes before up here, while the left pair has up first, so press and release cannot be
    // told apart by a common offset.
    GO_RIGHT_DOWN = 3,
    GO_RIGHT_UP = 4,
    JUMP_DOWN = 5,
    DASH_DOWN = 7,
    ATTACK_NORMAL_DOWN = 9,
    // The skill ids are consecutive, so subtracting 10 gives a zero-based index: SKILL_3 is 12,
    // giving 2.
    SKILL_1 = 10,
    SKILL_2 = 11,
    SKILL_3 = 12,
    SKILL_4 = 13,
    ITEM_HP = 14,
    ITEM_ATTACK = 15,
    ITEM_DEFENSE = 16,
    REVIVE_HERO = 17,
    ON_CHOOSE_HERO = 26,
    ON_CHANGE_SKILL = 29,
    ON_AUTO_EQUIP = 31,
};

// The badge kinds whose updates EventGlobalManager relays.
enum class ID_EVENT_NOTIFY : int {
    // The signed underlying type allows -1; EventID is unsigned and uses 0 for None.
    NONE = -1,
    QUEST = 0,
    DAILY_QUEST = 1,
    DAILY_LOGIN = 2,
    CRAFT = 3,
    UPGRADE = 4,
    SKIN = 5,
};

template <>
struct EnumNames<EventID> {
    using E = EventID;
    static constexpr auto entries = enumEntries<E>({
        {E::None, "None"},
        {E::GO_LEFT_UP, "GO_LEFT_UP"},
        {E::GO_LEFT_DOWN, "GO_LEFT_DOWN"},
        {E::GO_RIGHT_DOWN, "GO_RIGHT_DOWN"},
        {E::GO_RIGHT_UP, "GO_RIGHT_UP"},
        {E::JUMP_DOWN, "JUMP_DOWN"},
        {E::DASH_DOWN, "DASH_DOWN"},
        {E::ATTACK_NORMAL_DOWN, "ATTACK_NORMAL_DOWN"},
        {E::SKILL_1, "SKILL_1"},
        {E::SKILL_2, "SKILL_2"},
        {E::SKILL_3, "SKILL_3"},
        {E::SKILL_4, "SKILL_4"},
        {E::ITEM_HP, "ITEM_HP"},
        {E::ITEM_ATTACK, "ITEM_ATTACK"},
        {E::ITEM_DEFENSE, "ITEM_DEFENSE"},
        {E::REVIVE_HERO, "REVIVE_HERO"},
        {E::ON_CHOOSE_HERO, "ON_CHOOSE_HERO"},
        {E::ON_CHANGE_SKILL, "ON_CHANGE_SKILL"},
        {E::ON_AUTO_EQUIP, "ON_AUTO_EQUIP"},
    });
};

template <>
struct EnumNames<ID_EVENT_NOTIFY> {
    using E = ID_EVENT_NOTIFY;
    static constexpr auto entries = enumEntries<E>({
        {E::NONE, "NONE"},
        {E::QUEST, "QUEST"},
        {E::DAILY_QUEST, "DAILY_QUEST"},
        {E::DAILY_LOGIN, "DAILY_LOGIN"},
        {E::CRAFT, "CRAFT"},
        {E::UPGRADE, "UPGRADE"},
        {E::SKIN, "SKIN"},
    });
};
