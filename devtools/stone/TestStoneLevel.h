#pragma once

#include "foundation/core/enums/BattleEnums.h"
#include "foundation/data/EditorRecords.h"
#include "foundation/data/LevelConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace devtools {

// The level calculators. They change the levels given to them, and only when asked: loading
// them changes nothing.
struct TestStoneLevel {
    static constexpr engine::Vec2 kDropKinds{5.f, 6.f};
    static constexpr engine::Vec2 kRewardKinds{2.f, 4.f};

    std::vector<LevelConfig> level{};
    std::vector<Normal> stoneConfig{}; // one row per level, in the same order
    LEVEL_DIFFICULT difficult = LEVEL_DIFFICULT::NORMAL;

    // The enemies' drops and the first-clear reward of `difficult` for each level, from the row
    // of the same index. Refused, changing no level, when the lists differ in length or a level
    // has no entry for the difficulty: the message says which.
    std::optional<std::string> CalculateStone();
    // Every difficulty's coins and bonuses of every level. Refused likewise for a level that
    // lacks a difficulty.
    std::optional<std::string> CalculateDifficult();

    // A range of (whole part of n x 0.8, whole part of n x 1.2) stones, of `kinds` kinds, with
    // the shares given.
    static StoneDropConfig StoneRange(int n, engine::Vec2 kinds, float common, float rare, float superRare, float epic);
    static StoneDropConfig DropOf(const Normal& row);
    static StoneDropConfig RewardOf(const Normal& row);
    // The coins and bonuses of a level on a difficulty; the other fields of `data` stay.
    static void FillDifficult(LevelDifficultData& data, int levelNumber);
};

} // namespace devtools
