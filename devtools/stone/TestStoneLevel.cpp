/*
 * Computes stone ranges, coins and bonuses and stores them in the level entries of one difficulty
 * or of all four. Both calculators first collect pointers to the entries they will fill and return
 * an error if one is missing, and only then write, so a refusal leaves the levels as they were.
 */
#include "devtools/stone/TestStoneLevel.h"

#include "engine/core/Log.h"
#include "foundation/core/enums/BattleConst.h"
#include "foundation/core/enums/EnumNames.h"

#include <cstddef>

namespace devtools {
namespace {

// The entry of each level for the difficulty, or the reason one is missing.
std::optional<std::string> FindEntries(std::vector<LevelConfig>& levels, LEVEL_DIFFICULT difficult,
                                       std::vector<LevelDifficultData*>& out) {
    // On success out[k] points into levels[k], so the levels must not be added to, removed or
    // moved while out is in use.
    out.clear();
    for (LevelConfig& level : levels) {
        LevelDifficultData* found = nullptr;
        for (LevelDifficultData& data : level.levelDifficult) {
            if (data.difficult == difficult) {
                found = &data;
                break;
            }
        }
        if (!found) {
            return engine::Log::concat(level.name.empty() ? "level " + std::to_string(level.level) : level.name,
                                       " has no ", enumName(difficult), " entry; nothing was changed");
        }
        out.push_back(found);
    }
    return std::nullopt;
}

} // namespace

StoneDropConfig TestStoneLevel::StoneRange(int n, engine::Vec2 kinds, float common, float rare, float superRare,
                                           float epic) {
    StoneDropConfig config;
    config.rangeTypeStone = kinds;
    // The inner cast cuts off the fraction: 7 stones give 5.6 and 8.4, so the range is 5 to 8.
    config.rangeStone = {static_cast<float>(static_cast<int>(static_cast<float>(n) * 0.8f)),
                         static_cast<float>(static_cast<int>(static_cast<float>(n) * 1.2f))};
    config.percentCommon = common;
    config.percentRare = rare;
    config.percentSuperRare = superRare;
    config.percentEpic = epic;
    return config;
}

StoneDropConfig TestStoneLevel::DropOf(const Normal& row) {
    return StoneRange(row.StoneCollect, kDropKinds, row.PercentCommon2, row.PercentRare2, row.PercentSuperRare2,
                      row.PercentEpic2);
}

StoneDropConfig TestStoneLevel::RewardOf(const Normal& row) {
    return StoneRange(row.Stone_Reward, kRewardKinds, row.PercentCommon1, row.PercentRare1, row.PercentSuperRare1,
                      row.PercentEpic1);
}

void TestStoneLevel::FillDifficult(LevelDifficultData& data, int levelNumber) {
    namespace bonus = GameConst::BonusLevelDifficult;
    // The enum's value is the index into the bonus tables, so their order must match the enum's.
    const auto j = static_cast<std::size_t>(data.difficult);
    // Level 1 gets the base reward alone; level 4 gets the base plus three steps.
    data.coinReward = bonus::COIN_REWARD[j] + bonus::COIN_STEP[j] * (levelNumber - 1);
    data.levelBonus = bonus::BONUS_LEVEL[j];
    data.speedAttackBonus = bonus::BONUS_SPEED_ATTACK[j];
    data.speedMoveBonus = bonus::BONUS_SPEED_MOVE[j];
}

std::optional<std::string> TestStoneLevel::CalculateStone() {
    // Rows and entries are paired by index below, so equal lengths keep stoneConfig[k] in range.
    if (stoneConfig.size() != level.size()) {
        return engine::Log::concat("the stone table has ", stoneConfig.size(), " rows for ", level.size(),
                                   " levels; nothing was changed");
    }
    std::vector<LevelDifficultData*> entries;
    if (auto error = FindEntries(level, difficult, entries)) return error;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        entries[k]->stoneDropConfig = DropOf(stoneConfig[k]);
        entries[k]->stoneReward = RewardOf(stoneConfig[k]);
    }
    return std::nullopt;
}

std::optional<std::string> TestStoneLevel::CalculateDifficult() {
    // All four lists are filled before the first write, so a level without EPIC stops the run
    // before its NORMAL entry changes.
    std::vector<std::vector<LevelDifficultData*>> all;
    for (LEVEL_DIFFICULT j : {LEVEL_DIFFICULT::NORMAL, LEVEL_DIFFICULT::HARD, LEVEL_DIFFICULT::HELL, LEVEL_DIFFICULT::EPIC}) {
        if (auto error = FindEntries(level, j, all.emplace_back())) return error;
    }
    for (const auto& entries : all) {
        // The reward goes by the level's own number, not by its place in the list.
        for (std::size_t k = 0; k < entries.size(); ++k) FillDifficult(*entries[k], level[k].level);
    }
    return std::nullopt;
}

} // namespace devtools
