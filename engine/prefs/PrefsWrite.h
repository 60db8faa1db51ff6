#pragma once

#include "engine/prefs/PrefsValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One change to the store, as the game made it.
struct PrefsWrite {
    // Written to the journal: part of its file format, so never renumbered.
    enum class Kind : std::uint8_t { Put = 1, Erase = 2, EraseAll = 3 };

    Kind kind = Kind::Put;
    std::string key;  // empty for EraseAll
    PrefsValue value;  // Put only
};

// Writes saved together: all of them or none.
using PrefsGroup = std::vector<PrefsWrite>;

// What a group does to values held in memory.
void applyGroup(const PrefsGroup& group, PrefsValues& values);

} // namespace engine
