#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"

#include <optional>

struct Stone;

// What a combine did, or why it was refused.
enum class COMBINE_RESULT {
    DONE,
    NOT_ENOUGH_GOLD,
    NOT_ENOUGH_STONES,
    // A tier-I target (it would take four stones and give back one of the same), no count, or a
    // stone the table lacks a lower tier of.
    NOT_COMBINABLE,
};

// Four stones of one colour and tier make one of the next tier, for gold by the tier made.
class StoneCombine final {
public:
    static constexpr int kStonesPerMade = 4;

    // The same colour one tier below: RARE to COMMON, SUPER_RARE to RARE, EPIC to SUPER_RARE;
    // COMMON stays COMMON.
    static RARITY GetRarityLow(RARITY rarity);
    // The stone a combine making `high` consumes, or null.
    static const Stone* LowerOf(const Stone& high);
    // n times the price of the tier made (RARE 50, SUPER_RARE 100, EPIC 200 gold; 0 otherwise).
    static int GetPriceCombine(RARITY made, int n);
    // The daily quest that counts stones made of this colour and tier: SUPER_RARE and EPIC only.
    static std::optional<TYPE_DAILY_QUEST> QuestOf(STONE_TYPE type, RARITY made);

    // Makes n of `high` from 4n of its lower stone: the gold, the n made and the 4n taken saved
    // as one grouped write, then "combine_stone_{id}", the stone quest and OnCombineStone.
    static COMBINE_RESULT Combine(const Stone& high, int n);
};
