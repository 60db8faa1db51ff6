#pragma once

#include "foundation/core/enums/EnumNames.h"

// Why a rewarded video is asked for. The names are the "reason" sent to analytics.
enum class VideoReason : int {
    X2_REWARD_DAILY_LOGIN = 0,
    REVIVE = 1,
    X2_STONE_REWARD = 2,
    X2_STONE_COLLECT = 3,
    X2_COIN_REWARD = 4,
    X2_COIN_COLLECT = 5,
    X2_FREE_CHEST = 6,
    FREE_COIN = 7,
    FREE_FUEL = 8,
    BONUS_REWARD = 9,
    GET_SKIN = 10,
};

// How a rewarded video ended; only Finished earns its benefit.
enum class ShowResult : int { Failed = 0, Skipped = 1, Finished = 2 };

template <>
struct EnumNames<VideoReason> {
    using E = VideoReason;
    static constexpr auto entries = enumEntries<E>({
        {E::X2_REWARD_DAILY_LOGIN, "X2_REWARD_DAILY_LOGIN"},
        {E::REVIVE, "REVIVE"},
        {E::X2_STONE_REWARD, "X2_STONE_REWARD"},
        {E::X2_STONE_COLLECT, "X2_STONE_COLLECT"},
        {E::X2_COIN_REWARD, "X2_COIN_REWARD"},
        {E::X2_COIN_COLLECT, "X2_COIN_COLLECT"},
        {E::X2_FREE_CHEST, "X2_FREE_CHEST"},
        {E::FREE_COIN, "FREE_COIN"},
        {E::FREE_FUEL, "FREE_FUEL"},
        {E::BONUS_REWARD, "BONUS_REWARD"},
        {E::GET_SKIN, "GET_SKIN"},
    });
};

template <>
struct EnumNames<ShowResult> {
    using E = ShowResult;
    static constexpr auto entries = enumEntries<E>({
        {E::Failed, "Failed"},
        {E::Skipped, "Skipped"},
        {E::Finished, "Finished"},
    });
};
