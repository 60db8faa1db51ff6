/*
 * Turns a chest or a level's drop settings into a list of stones with amounts. Both entry points
 * reduce their settings to a total, two bounds on the kinds and four rarity shares, and StartDrop
 * resets the working members and runs three steps on them. The first two settle how many stones
 * each rarity gets; the third cuts those counts into pieces and has AddPiece choose a stone for
 * each. The steps hand their results on through members, so their order matters.
 */
#include "foundation/core/helpers/StoneDropGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/data/Chest.h"
#include "foundation/data/LevelConfig.h"

#include <algorithm>
#include <cmath>

const StoneDropGenerator::StoneDrops& StoneDropGenerator::OpenChest(const Chest& chestConfig) {
    // Cleared before the early return, so a chest without stones gives an empty list and not the
    // previous result.
    listStoneDropDetail_.clear();
    const float shares[kRarities] = {chestConfig.Common, chestConfig.Rare, chestConfig.SuperRare, chestConfig.Epic};
    // No stones, nothing to share out (the shares would divide by zero).
    if (chestConfig.Stone <= 0) return listStoneDropDetail_;
    // N stones cannot make more than N kinds: 3 stones with a MaxType of 5 are capped at 3.
    StartDrop(chestConfig.Stone, std::min(chestConfig.Stone, chestConfig.MaxType), chestConfig.MinType, shares);
    return listStoneDropDetail_;
}

const StoneDropGenerator::StoneDrops& StoneDropGenerator::GetDropDetail(const StoneDropConfig& dropConfig) {
    const int fewest = static_cast<int>(dropConfig.rangeStone.x);
    const int most = static_cast<int>(dropConfig.rangeStone.y);
    // The upper end of range is excluded, so a rangeStone of 2 to 4 has to ask for range(2, 5).
    const int total = engine::Random::range(fewest, most + 1);
    listStoneDropDetail_.clear();
    if (total <= 0) return listStoneDropDetail_;
    const float shares[kRarities] = {dropConfig.percentCommon, dropConfig.percentRare, dropConfig.percentSuperRare,
                                     dropConfig.percentEpic};
    StartDrop(total, std::min(total, static_cast<int>(dropConfig.rangeTypeStone.y)),
              static_cast<int>(dropConfig.rangeTypeStone.x), shares);
    return listStoneDropDetail_;
}

std::vector<std::string> StoneDropGenerator::GetDrop(const StoneDropConfig& dropConfig) {
    std::vector<std::string> pickups;
    // AddPiece lists only stones it has found, so drop.stone is not null here. Amounts of 3 and 1
    // give four pickups.
    for (const StoneDropDetail& drop : GetDropDetail(dropConfig)) {
        for (int i = 0; i < drop.amount; ++i) pickups.push_back(drop.stone->stoneIngame);
    }
    return pickups;
}

const Stone* StoneDropGenerator::GetStoneFromList(RARITY rarity, const std::vector<const Stone*>& listStone) {
    std::vector<const Stone*> matching;
    for (const Stone* stone : listStone) {
        if (stone && stone->Rarity == rarity) matching.push_back(stone);
    }
    if (matching.empty()) return nullptr;
    return matching[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(matching.size())))];
}

// Needs a total above zero, which both callers check, because the guaranteed step divides by it.
// The callers also clear the result list. numberStone_ counts down the stones not yet given to a
// rarity, while totalStone_ stays fixed.
void StoneDropGenerator::StartDrop(int total, int maxType, int minType, const float (&shares)[kRarities]) {
    totalStone_ = total;
    numberStone_ = total;
    maxTypeStone_ = maxType;
    minType_ = minType;
    numberTypeStone_ = 0;
    for (int i = 0; i < kRarities; ++i) {
        numberStoneByRarity_[i] = 0;
        numberStoneGuaranteed_[i] = 0;
        percentAfterGuaranteed_[i] = shares[i];
    }
    CalculateGuaranteedCards();
    CalculateRemainingStone();
    CalculateDetailStone();
}

void StoneDropGenerator::CalculateGuaranteedCards() {
    const auto n = static_cast<float>(totalStone_);
    // EPIC goes first, so once the cap on kinds is reached it is the commoner rarities that lose
    // their guaranteed stones. Take 10 stones and shares of 0.55, 0.25, 0.15 and 0.05 from COMMON
    // up: the floors are 5, 2, 1 and 0, which leaves 2 stones open.
    for (int i = kRarities - 1; i >= 0; --i) {
        if (numberTypeStone_ >= maxTypeStone_) {
            percentAfterGuaranteed_[i] = 0.f;
            continue;
        }
        const float wanted = percentAfterGuaranteed_[i] * n;
        const int guaranteed = static_cast<int>(std::floor(wanted));
        numberStoneGuaranteed_[i] = guaranteed;
        numberStoneByRarity_[i] += guaranteed;
        numberStone_ -= guaranteed;
        // The rest is kept as a fraction of the total: 2.5 stones wanted out of 10 give 2 now and
        // a chance of 0.05 for each open stone.
        percentAfterGuaranteed_[i] = (wanted - static_cast<float>(guaranteed)) / n;
        if (guaranteed >= 1) ++numberTypeStone_;
    }
}

void StoneDropGenerator::CalculateRemainingStone() {
    for (; numberStone_ > 0; --numberStone_) {
        const float r = engine::Random::value();
        int rarity = 0;
        // With left-overs of 0.05 for each rarity, a draw of 0.12 passes the sums 0.05 and 0.10
        // and stops at 0.15, the third rarity. A draw above 0.20 matches none and stays COMMON.
        float sum = 0.f;
        for (int i = 0; i < kRarities; ++i) {
            sum += percentAfterGuaranteed_[i];
            if (r <= sum) {
                rarity = i;
                break;
            }
        }
        // A rarity's first stone adds a kind, so the cutting step starts from the number of
        // rarities in use.
        if (numberStoneByRarity_[rarity] == 0) ++numberTypeStone_;
        ++numberStoneByRarity_[rarity];
    }
}

void StoneDropGenerator::CalculateDetailStone() {
    // The end of each rarity on the line of stones, COMMON first.
    nodes_.clear();
    // Counts of 6, 3, 1 and 0 give the ends 6, 9, 10 and 10; a rarity without stones repeats the
    // end before it.
    int running = 0;
    for (int i = 0; i < kRarities; ++i) {
        running += numberStoneByRarity_[i];
        nodes_.push_back(running);
    }
    // Copied before the random cuts go into nodes_, since each insertion shifts the indexes and
    // nodes_[i] would no longer be the end of rarity i.
    const int rarityEnds[kRarities] = {nodes_[0], nodes_[1], nodes_[2], nodes_[3]};

    const int lo = std::max(minType_, numberTypeStone_);
    const int kinds = engine::Random::range(lo, maxTypeStone_ + 1);
    std::vector<int> candidates;
    for (int cut = 1; cut <= totalStone_ - 2; ++cut) {
        // A cut on an existing end would split nothing. With the ends 6, 9, 10 and 10 the
        // candidates are 1 to 5, 7 and 8.
        if (std::find(nodes_.begin(), nodes_.end(), cut) == nodes_.end()) candidates.push_back(cut);
    }
    // Each cut falls inside one rarity's run and so adds exactly one kind. Small totals can run
    // out of cuts before the drawn number is reached: 2 stones have no candidate at all.
    while (numberTypeStone_ < kinds && !candidates.empty()) {
        const auto pick = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(candidates.size())));
        const int cut = candidates[pick];
        // Inserted in sorted order, because the walk below measures each piece from the end before
        // it.
        nodes_.insert(std::upper_bound(nodes_.begin(), nodes_.end(), cut), cut);
        ++numberTypeStone_;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }

    std::vector<const Stone*> pool;
    pool.reserve(stones_.size());
    for (const Stone& stone : stones_) pool.push_back(&stone);
    int position = 0;
    for (int end : nodes_) {
        if (position >= totalStone_) break;
        // Skips the empty pieces that rarities without stones leave. With an added cut at 3, the
        // ends 3, 6, 9, 10 and 10 give two common pieces of 3, a rare one of 3 and a super rare
        // one of 1.
        if (end <= position) continue;
        int rarity = 0;
        while (rarity < kRarities - 1 && rarityEnds[rarity] < end) ++rarity;
        AddPiece(static_cast<RARITY>(rarity), end - position, pool);
        position = end;
    }
}

// The stone data has one stone per colour and rarity, so the kind bounds of the chests and
// levels keep the pieces of a rarity fewer than its stones. Should a piece find none of its
// rarity left, it joins the last piece of that rarity; with none of that rarity at all it
// takes the nearest rarity's stone still free. The stones are never lost, only fewer kinds.
void StoneDropGenerator::AddPiece(RARITY rarity, int amount, std::vector<const Stone*>& pool) {
    if (const Stone* stone = GetStoneFromList(rarity, pool)) {
        pool.erase(std::find(pool.begin(), pool.end(), stone));
        listStoneDropDetail_.push_back({stone, amount});
        return;
    }
    for (auto it = listStoneDropDetail_.rbegin(); it != listStoneDropDetail_.rend(); ++it) {
        // Compares the rarity of the stone given, not the one asked for, so an earlier piece that
        // got a substitute of another rarity does not match here.
        if (it->stone->Rarity == rarity) {
            engine::Log::warning("GameUtils: more kinds of ", toString(rarity), " stones than the data has; ", amount,
                                 " more of ", it->stone->Name);
            it->amount += amount;
            return;
        }
    }
    const Stone* nearest = nullptr;
    for (const Stone* stone : pool) {
        const int distance = std::abs(static_cast<int>(stone->Rarity) - static_cast<int>(rarity));
        // Strictly nearer, so among equally near stones the first in the pool wins.
        if (!nearest || distance < std::abs(static_cast<int>(nearest->Rarity) - static_cast<int>(rarity))) nearest = stone;
    }
    if (nearest) {
        engine::Log::error("GameUtils: the data has no ", toString(rarity), " stone; giving ", nearest->Name, " instead");
        pool.erase(std::find(pool.begin(), pool.end(), nearest));
        listStoneDropDetail_.push_back({nearest, amount});
    } else if (!listStoneDropDetail_.empty()) {
        // The pool is used up, so the last piece takes the amount.
        listStoneDropDetail_.back().amount += amount;
    } else {
        engine::Log::error("GameUtils: the data has no stones to give");
    }
}
