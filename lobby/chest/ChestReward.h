#pragma once

#include "foundation/data/Stone.h"

#include <vector>

struct Chest;

// What opening a chest N times at once gives.
struct ChestReward {
    // The N draws merged by stone, in the order each stone first came; no zero amounts.
    std::vector<StoneDropDetail> stones;
    int gold = 0;
    int gem = 0;
    // SUPER_CHEST opened ten times at once gives a key.
    int keys = 0;
};

// Draws `times` chests with the stone-drop generator.
ChestReward DrawChest(const Chest& chest, int times);
// Adds a draw to a merged list: summed into the stone's entry, or appended unless it is 0.
void MergeStones(std::vector<StoneDropDetail>& merged, const std::vector<StoneDropDetail>& drawn);
// Grants it all in one save, so a kill in between leaves all of it or none; `reason` names the
// earning in analytics.
void GrantChest(const ChestReward& reward, const char* reason);
