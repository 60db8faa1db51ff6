#pragma once

#include "foundation/data/DataProblem.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class GameDatabase;
class StoneManager;

// Shared pieces of the data checks.
namespace CheckSupport {

inline void Add(DataProblems& out, const std::string& file, std::string record, std::string field, std::string message) {
    out.push_back({file, std::move(record), std::move(field), std::move(message)});
}

// The fewest stones that any rarity has: the most different stones of one rarity that a draw
// can hand out.
int FewestStonesOfARarity(const StoneManager& stones);

// The health of a record from level 1 to `levelMax`, `hp` at level 1 growing by `hpUp` a level:
// above 0 throughout (a hero or an enemy of none dies at once), and within what the battle's
// sums hold.
void CheckHealth(DataProblems& out, const std::string& file, const std::string& record, int hp, float hpUp, int levelMax);

// A stat the battle divides by or moves with: above 0.
void CheckAboveZero(DataProblems& out, const std::string& file, const std::string& record, const std::string& field,
                    float value);

// fn(record, label) for every record of the table, with the label the loader names it by.
template <typename Table, typename Fn>
void EachRecord(const Table& table, Fn fn) {
    const auto& records = table.Records();
    for (std::size_t i = 0; i < records.size(); ++i) fn(records[i], table.Label(i));
}

// Checks of one part of the database, each appending to `out`.
void CheckHeroes(const GameDatabase& db, DataProblems& out);
void CheckItems(const GameDatabase& db, DataProblems& out);
void CheckLevels(const GameDatabase& db, DataProblems& out);
void CheckRewards(const GameDatabase& db, DataProblems& out);

} // namespace CheckSupport
