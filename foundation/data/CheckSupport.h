#pragma once

#include "foundation/data/DataProblem.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class GameDatabase;
class StoneManager;

// Shared pieces of the data checks.
namespace CheckSupport {

// "listSkill[3] ID 4", as the loader names the records.
std::string Label(std::string_view list, std::size_t index, std::string_view key, int id);

inline void Add(DataProblems& out, const std::string& file, std::string record, std::string field, std::string message) {
    out.push_back({file, std::move(record), std::move(field), std::move(message)});
}

// The fewest stones that any rarity has: the most different stones of one rarity that a draw
// can hand out.
int FewestStonesOfARarity(const StoneManager& stones);

// Every record whose key an earlier record of the list already has.
template <typename Record, typename KeyOf>
void CheckUnique(DataProblems& out, const std::string& file, std::string_view list, std::string_view keyName,
                 const std::vector<Record>& records, KeyOf keyOf) {
    std::map<int, std::size_t> first;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int key = keyOf(records[i]);
        const auto [it, added] = first.emplace(key, i);
        if (added) continue;
        Add(out, file, Label(list, i, keyName, key), std::string(keyName),
            std::string(keyName) + " " + std::to_string(key) + " is taken by " + std::string(list) + "[" +
                std::to_string(it->second) + "]; lookups find only that one");
    }
}

// Checks of one part of the database, each appending to `out`.
void CheckHeroes(const GameDatabase& db, DataProblems& out);
void CheckItems(const GameDatabase& db, DataProblems& out);
void CheckLevels(const GameDatabase& db, DataProblems& out);
void CheckRewards(const GameDatabase& db, DataProblems& out);

} // namespace CheckSupport
