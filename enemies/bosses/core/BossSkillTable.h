#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// A boss skill value per level index. A level past the table's end reads its last entry; the
// loader refuses empty tables, so an empty one here is a programming error and reads T{}.
template <typename T>
T SkillAt(const std::vector<T>& table, int level) {
    if (table.empty()) return T{};
    const std::size_t i = static_cast<std::size_t>(std::clamp<int>(level, 0, static_cast<int>(table.size()) - 1));
    return table[i];
}

// Whether the level lies past the table's end (the bosses that log it say so).
template <typename T>
bool SkillPastEnd(const std::vector<T>& table, int level) {
    return level >= static_cast<int>(table.size());
}
