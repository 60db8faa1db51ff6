/*
 * Numbers the interface's drawing layers, the lobby's extra panels and the shop's tabs, and gives
 * each value a text through EnumNames. The numbers have gaps, so neither a loop from first to last
 * nor a row's position can stand in for the value itself.
 */
#pragma once

#include "foundation/core/enums/EnumNames.h"

// Drawing order of the interface layers.
enum class UICanvasOrder : int {
    ROOT_CANVAS = 0,
    MAIN_PANEL = 10,
    FX_UI = 20,
    EXTRA_PANEL = 30,
    // Fits between EXTRA_PANEL at 30 and UPPER_PANEL at 40 without renumbering either; the other
    // gaps leave the same room.
    EXTRA_PANEL_MID = 35,
    UPPER_PANEL = 40,
    EXTRA_HIGHEST_PANEL = 50,
    HIGH_LIGHT_TUT = 70,
};

// The lobby's extra panels; 11 to 14 are not used.
enum class IndexExtraUIObject : int {
    // Zero is QUEST, so "no panel" must be set explicitly as NONE.
    NONE = -1,
    QUEST = 0,
    DAILY_QUEST = 1,
    DAILY_LOGIN = 2,
    UPGRADE = 3,
    CRAFT = 4,
    SHOP = 5,
    QUIT_GAME = 6,
    DAILY_SHOP = 7,
    SELECT_LEVEL = 8,
    CHEST = 9,
    SETTING = 10,
    // The numbering jumps from 10 to 15 here.
    FUEL_PACK = 15,
    NEW = 16,
    CHALLENGE = 17,
};

template <>
struct EnumNames<UICanvasOrder> {
    using E = UICanvasOrder;
    static constexpr auto entries = enumEntries<E>({
        {E::ROOT_CANVAS, "ROOT_CANVAS"},
        {E::MAIN_PANEL, "MAIN_PANEL"},
        {E::FX_UI, "FX_UI"},
        {E::EXTRA_PANEL, "EXTRA_PANEL"},
        {E::EXTRA_PANEL_MID, "EXTRA_PANEL_MID"},
        {E::UPPER_PANEL, "UPPER_PANEL"},
        {E::EXTRA_HIGHEST_PANEL, "EXTRA_HIGHEST_PANEL"},
        {E::HIGH_LIGHT_TUT, "HIGH_LIGHT_TUT"},
    });
};

template <>
struct EnumNames<IndexExtraUIObject> {
    using E = IndexExtraUIObject;
    static constexpr auto entries = enumEntries<E>({
        {E::NONE, "NONE"},
        {E::QUEST, "QUEST"},
        {E::DAILY_QUEST, "DAILY_QUEST"},
        {E::DAILY_LOGIN, "DAILY_LOGIN"},
        {E::UPGRADE, "UPGRADE"},
        {E::CRAFT, "CRAFT"},
        {E::SHOP, "SHOP"},
        {E::QUIT_GAME, "QUIT_GAME"},
        {E::DAILY_SHOP, "DAILY_SHOP"},
        {E::SELECT_LEVEL, "SELECT_LEVEL"},
        {E::CHEST, "CHEST"},
        {E::SETTING, "SETTING"},
        {E::FUEL_PACK, "FUEL_PACK"},
        {E::NEW, "NEW"},
        {E::CHALLENGE, "CHALLENGE"},
    });
};

// The shop's tabs; 2 is not used.
enum class TAP_SHOP : int { CHEST_PACK = 0, ITEM_PACK = 1, COIN_PACK = 3 };

template <>
struct EnumNames<TAP_SHOP> {
    using E = TAP_SHOP;
    // COIN_PACK is the third row but has the value 3, so position 2 must not be taken for the tab
    // number.
    static constexpr auto entries = enumEntries<E>({
        {E::CHEST_PACK, "CHEST_PACK"},
        {E::ITEM_PACK, "ITEM_PACK"},
        {E::COIN_PACK, "COIN_PACK"},
    });
};
