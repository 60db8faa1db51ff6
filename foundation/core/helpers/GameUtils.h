#pragma once

#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTarget.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/helpers/Singleton.h"
#include "foundation/data/Stone.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct Chest;
struct StoneDropConfig;

// Small helpers of the game's screens and battles. The stone-drop generator lives in the
// scene's one instance (it keeps its working values there); the rest is static.
//
// The generator hands out N stones by four rarity shares (fractions of N, not necessarily
// adding up to 1) as a few distinct stones: first the whole stones each share guarantees, from
// EPIC down, then each remaining stone by the left-over fractions (COMMON when none applies),
// then the line of stones, COMMON first, is cut at random places into pieces until the number
// of kinds drawn between the bounds is reached, and each piece gets a stone of its rarity that
// no other piece has. Every call clears and refills one result list and returns it: a caller
// that keeps a result past the next call copies it.
class GameUtils final : public Singleton<GameUtils> {
public:
    using StoneDrops = std::vector<StoneDropDetail>;

    // N = the chest's stones, between MinType and min(N, MaxType) kinds.
    const StoneDrops& OpenChest(const Chest& chestConfig);
    // N drawn from rangeStone (both ends included), kinds from rangeTypeStone; empty for N <= 0.
    const StoneDrops& GetDropDetail(const StoneDropConfig& dropConfig);
    // The battle pickups of a drop: each stone's template, as many times as its amount.
    std::vector<std::string> GetDrop(const StoneDropConfig& dropConfig);
    // A stone of the rarity from the list, uniformly at random; null when it has none.
    static const Stone* GetStoneFromList(RARITY rarity, const std::vector<const Stone*>& listStone);

    using TextSetter = std::function<void(const std::string&)>;
    using FillSetter = std::function<void(float)>;

    // Skill slots of a hero at a level: 4 from level 20, 3 from level 10, else 2.
    static int SlotCapacityForLevel(int level);
    // The same for a hero of the player's profile.
    int GetSlotCapacity(int idHero) const;
    // COMMON -> RARE -> SUPER_RARE -> EPIC; EPIC and anything else give EPIC.
    static RARITY GetRarityHigh(RARITY rarity);

    // In place, with the engine's random source.
    template <typename List>
    static void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) {
            const int j = engine::Random::range(0, i);
            using std::swap;
            swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(i - 1)]);
        }
    }

    // Counts a number up (or down) from start to end over duration seconds of real time,
    // writing the whole part at each step, the last being end. With max, each step reads
    // "{0}/{1}". Give the text's owner as target so the count stops with it.
    static engine::TweenHandle ChangeText(TextSetter text, int start, int end, float duration,
                                          engine::TweenTarget target = {});
    static engine::TweenHandle ChangeText(TextSetter text, int start, int end, int max, float duration,
                                          engine::TweenTarget target = {});
    // An image's fill amount from start to end, on game time.
    static engine::TweenHandle ChangeImageFill(FillSetter fill, float start, float end, float duration,
                                               engine::TweenTarget target = {});

    // Every component of type T, inactive ones too, in every loaded scene.
    template <typename T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        return engine::findObjectsOfType<T>(true);
    }

private:
    static constexpr int kRarities = 4;

    void StartDrop(int total, int maxType, int minType, const float (&shares)[kRarities]);
    void CalculateGuaranteedCards();
    void CalculateRemainingStone();
    void CalculateDetailStone();
    // Gives the piece its own stone; see the source for a rarity the stones run out of.
    void AddPiece(RARITY rarity, int amount, std::vector<const Stone*>& pool);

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
