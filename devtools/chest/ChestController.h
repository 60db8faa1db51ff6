#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/Chest.h"
#include "foundation/data/Stone.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace devtools {

// The chest trial: the game's chest draw with its result in the log, and the earlier draw the
// game no longer uses, whose steps stay in the fields for a developer to read.
class ChestController final {
public:
    static constexpr int kRarities = 4;

    // One kind of the earlier draw: its rarity, its stones and the stone picked for it (none
    // when the rarity had run out).
    struct Kind {
        RARITY rarity = RARITY::COMMON;
        int amount = 0;
        const Stone* stone = nullptr;
    };

    Chest chestConfig{};
    int numberStone = 0;
    int maxTypeStone = 0;
    int numberTypeStone = 0;
    std::array<int, kRarities> numberStoneByRarity{};
    std::array<float, kRarities> percentAfterGuaranteed{};
    std::array<int, kRarities> numberStoneGuaranteed{};
    std::vector<int> nodes{};
    std::vector<Kind> kinds{};

    // The stones to draw from; they must outlive the trial.
    explicit ChestController(std::span<const Stone> stones) : stones_(stones) {}

    // The game's draw of chestConfig, one log line "<stone name>:<amount>" per kind.
    void TestOpenChest();
    // The earlier draw. It stops adding kinds once every boundary value is taken, and a kind
    // whose rarity has no stone left ends the stone picks with a log line.
    void OpenChest();

private:
    void GuaranteedStones();
    void RemainingStones();
    void CutKinds();
    void SplitKinds();
    void PickStones();

    std::span<const Stone> stones_;
};

} // namespace devtools
