#pragma once

#include "foundation/data/Stone.h"

#include <span>
#include <string>
#include <vector>

struct Chest;
struct StoneDropConfig;

// The stone-drop generator: a plain value over a list of stones, drawing from the engine's
// random source; GameUtils holds one over the game's stone table.
//
// It hands out N stones by four rarity shares (fractions of N, not necessarily adding up to 1)
// as a few distinct stones: first the whole stones each share guarantees, from EPIC down, then
// each remaining stone by the left-over fractions (COMMON when none applies), then the line of
// stones, COMMON first, is cut at random places into pieces until the number of kinds drawn
// between the bounds is reached, and each piece gets a stone of its rarity that no other piece
// has. Every call clears and refills one result list and returns it: a caller that keeps a
// result past the next call copies it.
class StoneDropGenerator final {
public:
    using StoneDrops = std::vector<StoneDropDetail>;

    StoneDropGenerator() = default;
    // The stones must outlive the generator's use of them.
    explicit StoneDropGenerator(std::span<const Stone> stones) : stones_(stones) {}
    void SetStones(std::span<const Stone> stones) { stones_ = stones; }

    // N = the chest's stones, between MinType and min(N, MaxType) kinds.
    const StoneDrops& OpenChest(const Chest& chestConfig);
    // N drawn from rangeStone (both ends included), kinds from rangeTypeStone; empty for N <= 0.
    const StoneDrops& GetDropDetail(const StoneDropConfig& dropConfig);
    // The battle pickups of a drop: each stone's template, as many times as its amount.
    std::vector<std::string> GetDrop(const StoneDropConfig& dropConfig);
    // A stone of the rarity from the list, uniformly at random; null when it has none.
    static const Stone* GetStoneFromList(RARITY rarity, const std::vector<const Stone*>& listStone);

private:
    static constexpr int kRarities = 4;

    void StartDrop(int total, int maxType, int minType, const float (&shares)[kRarities]);
    void CalculateGuaranteedCards();
    void CalculateRemainingStone();
    void CalculateDetailStone();
    // Gives the piece its own stone; see the source for a rarity the stones run out of.
    void AddPiece(RARITY rarity, int amount, std::vector<const Stone*>& pool);

    std::span<const Stone> stones_;
    int numberStone_ = 0;
    int totalStone_ = 0;
    int maxTypeStone_ = 0;
    int minType_ = 0;
    int numberTypeStone_ = 0;
    int numberStoneByRarity_[kRarities] = {};
    float percentAfterGuaranteed_[kRarities] = {};
    int numberStoneGuaranteed_[kRarities] = {};
    std::vector<int> nodes_;
    StoneDrops listStoneDropDetail_;
};
