#pragma once

#include "engine/core/Math.h"
#include "foundation/core/enums/BattleConst.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/EconomyConst.h"
#include "foundation/core/enums/HeroConst.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/enums/ServiceConst.h"
#include "foundation/core/enums/SoundConst.h"
#include "foundation/core/helpers/FixedMap.h"

#include <array>
#include <string_view>

// The numbers and names that decide the game's behaviour. The root values are here; the groups
// live in one header per subsystem that reads them, and this header brings them all. Arrays
// indexed by LEVEL_DIFFICULT follow its order: NORMAL, HARD, HELL, EPIC.
namespace GameConst {

inline constexpr int NUMBER_LEVEL_IN_A_ZONE = 10;
inline constexpr int MAX_ZONE = 4;
// Reward cards laid out after a first win, and how many of them the player may open.
inline constexpr int MAX_REWARD_ENDGAME = 15;
inline constexpr int NUMBER_OPEN_REWARD = 3;
// Share of the reward paid for winning a level again.
inline constexpr float REWARD_WIN_AGAIN = 0.15f;
// Multiplier of the coins picked up in a won battle.
inline constexpr int GOLD_INGAME_MULTIPLY = 3;
inline constexpr int GEM_REVIVE = 5;
inline constexpr int GOLD_REVIVE = 500;
inline constexpr int NUMBER_REVIVE = 3;
inline constexpr int STONE_REQUIRE_COMBINE = 4;
// Gems per remaining second to finish a craft at once (the float nearest 1/180):
// price = int(seconds * GEM_PER_SECOND) + 1.
inline constexpr float GEM_PER_SECOND = 0.0055555557f;
// Zone titles by zone index 0..3.
inline constexpr std::array<std::string_view, 4> NAME_ZONE = {
    "Zone 1 - Jungle", "Zone 2 - Graveyard", "Zone 3 - Desert", "Zone 4 - Castle"};
// Where the hero is placed at the start of a battle.
inline constexpr engine::Vec3 PLAYER_START_POS{-8.f, -1.22f, 0.f};
// Highest normal-mode level the player must have reached to choose a difficulty.
inline constexpr auto LEVEL_UNLOCK = fixedMap<LEVEL_DIFFICULT, int>({
    {LEVEL_DIFFICULT::NORMAL, 0},
    {LEVEL_DIFFICULT::HARD, 3},
    {LEVEL_DIFFICULT::HELL, 5},
    {LEVEL_DIFFICULT::EPIC, 10},
});

} // namespace GameConst
