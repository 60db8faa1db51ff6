/*
 * Runs two chest draws for a developer: the generator's draw, written to the log, and a
 * step-by-step one whose working values stay in the fields. The second first fixes how many stones
 * each rarity gets, then lays those counts end to end on a line from 0 to the chest's stone count.
 * Cuts on that line split it into kinds, and each kind is then given a stone of its rarity.
 */
#include "devtools/chest/ChestController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/core/helpers/StoneDropGenerator.h"

#include <algorithm>
#include <cmath>

namespace devtools {

void ChestController::TestOpenChest() {
    StoneDropGenerator generator(stones_);
    for (const StoneDropDetail& drop : generator.OpenChest(chestConfig)) {
        // A drop without a stone is still logged, under the name "?".
        engine::Log::info(drop.stone ? drop.stone->Name : std::string("?"), ":", drop.amount);
    }
}

// The steps must run in this order, as each reads fields the one before it filled. The counts and
// lists are cleared first, so a second call doesn't build on the first.
void ChestController::OpenChest() {
    numberStone = chestConfig.Stone;
    // A kind holds at least one stone, so there can't be more kinds than stones.
    maxTypeStone = std::min(chestConfig.Stone, chestConfig.MaxType);
    numberStoneByRarity = {};
    numberStoneGuaranteed = {};
    numberTypeStone = 0;
    nodes.clear();
    kinds.clear();
    GuaranteedStones();
    RemainingStones();
    CutKinds();
    SplitKinds();
    PickStones();
}

void ChestController::GuaranteedStones() {
    percentAfterGuaranteed = {chestConfig.Common, chestConfig.Rare, chestConfig.SuperRare, chestConfig.Epic};
    const auto total = static_cast<float>(chestConfig.Stone);
    // Goes from the rarest down, so when the limit on kinds is reached it is the commoner rarities
    // that lose their guarantee.
    for (int r = kRarities - 1; r >= 0; --r) {
        float& share = percentAfterGuaranteed[static_cast<std::size_t>(r)];
        if (numberTypeStone >= maxTypeStone) {
            share = 0.f;
            continue;
        }
        // Rounds up, so any share above zero gives at least one stone: a share of 0.125 in a chest
        // of 10 is 1.25 and guarantees 2.
        const int guaranteed = static_cast<int>(std::ceil(share * total));
        numberStone -= guaranteed;
        numberStoneByRarity[static_cast<std::size_t>(r)] += guaranteed;
        numberStoneGuaranteed[static_cast<std::size_t>(r)] = guaranteed;
        // What stays of the share is zero or less after rounding up. An empty chest gets 0 here,
        // which avoids dividing by zero.
        share = total > 0.f ? (share * total - static_cast<float>(guaranteed)) / total : 0.f;
        if (guaranteed > 0) ++numberTypeStone;
    }
}

// Places the stones not yet guaranteed, none if numberStone is zero or negative. A draw that no
// running sum reaches stays at index 0, the common rarity.
void ChestController::RemainingStones() {
    for (int i = 0; i < numberStone; ++i) {
        const float r = engine::Random::value();
        std::size_t rarity = 0;
        float sum = 0.f;
        for (std::size_t k = 0; k < kRarities; ++k) {
            sum += percentAfterGuaranteed[k];
            if (sum >= r) {
                rarity = k;
                break;
            }
        }
        ++numberStoneByRarity[rarity];
    }
}

void ChestController::CutKinds() {
    int running = 0;
    // The running sums mark where each rarity ends: counts of 5, 5, 0 and 0 give 5, 10, 10, 10. An
    // empty rarity repeats a value.
    for (int count : numberStoneByRarity) nodes.push_back(running += count);
    // The lower bound is capped at maxTypeStone so that the random range can't be upside down.
    const int low = std::min(std::max(chestConfig.MinType, numberTypeStone), maxTypeStone);
    const int wanted = engine::Random::range(low, maxTypeStone + 1);
    int kindCount = numberTypeStone;
    const auto taken = [this](int value) { return std::find(nodes.begin(), nodes.end(), value) != nodes.end(); };
    int free = 0;
    for (int value = 0; value <= chestConfig.Stone; ++value) free += taken(value) ? 0 : 1;
    // Each cut takes one free value: with none left another cut could never be found.
    for (; kindCount < wanted && free > 0; --free) {
        int value = 0;
        do {
            value = engine::Random::range(0, chestConfig.Stone + 1);
        } while (taken(value));
        // Inserting at the upper bound keeps nodes sorted, which SplitKinds relies on when it
        // walks them.
        nodes.insert(std::upper_bound(nodes.begin(), nodes.end(), value), value);
        ++kindCount;
    }
}

// Turns each stretch between neighbouring boundaries into a kind. With counts 5, 5, 0, 0 and a cut
// at 7, the nodes 5, 7, 10, 10, 10 give a common kind of 5 and rare kinds of 2 and 3.
void ChestController::SplitKinds() {
    std::array<int, kRarities> rangeEnd{};
    int running = 0;
    for (std::size_t k = 0; k < kRarities; ++k) rangeEnd[k] = running += numberStoneByRarity[k];
    const auto nextWithStones = [this](std::size_t from) {
        while (from < kRarities && numberStoneByRarity[from] == 0) ++from;
        return from;
    };
    std::size_t rarity = nextWithStones(0);
    int assigned = 0;
    for (int boundary : nodes) {
        if (assigned >= chestConfig.Stone || rarity >= kRarities) break;
        while (rarity < kRarities && boundary > rangeEnd[rarity]) rarity = nextWithStones(rarity + 1);
        if (rarity >= kRarities) break;
        // Rounding every guaranteed share up can plan more stones than the chest holds: the
        // last kind is cut back to the chest's count.
        const int end = std::min(boundary, chestConfig.Stone);
        if (end > assigned) {
            // The index is cast straight to RARITY, so the arrays must keep the enum's order.
            kinds.push_back({static_cast<RARITY>(rarity), end - assigned, nullptr});
            assigned = end;
        }
        if (boundary == rangeEnd[rarity]) rarity = nextWithStones(rarity + 1);
    }
}

void ChestController::PickStones() {
    std::vector<const Stone*> pool;
    for (const Stone& stone : stones_) pool.push_back(&stone);
    for (Kind& kind : kinds) {
        std::vector<std::size_t> matching;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (pool[i]->Rarity == kind.rarity) matching.push_back(i);
        }
        if (matching.empty()) {
            engine::Log::warning("chest ", chestConfig.ID, ": no ", enumName(kind.rarity),
                                 " stone left for another kind; the draw ends here");
            return;
        }
        const std::size_t at = matching[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(matching.size())))];
        kind.stone = pool[at];
        // Taking the stone out of the pool keeps two kinds from getting the same one.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

} // namespace devtools
