#pragma once

#include <array>
#include <string_view>

// Prices, rewards, quests, chests, the shop and energy.
// Callers include foundation/core/enums/GameConst.h, which brings every group.
namespace GameConst {

// Gold to combine stones, by the rarity combined.
namespace PriceCombine {
inline constexpr int PRICE_COMMON = 0;
inline constexpr int PRICE_RARE = 50;
inline constexpr int PRICE_SUPER_RARE = 100;
inline constexpr int PRICE_EPIC = 200;
} // namespace PriceCombine

namespace BonusRewardEndgame {
inline constexpr int BONUS_RARE = 3;
inline constexpr int BONUS_SUPER_RARE = 2;
inline constexpr int BONUS_EPIC = 1;
} // namespace BonusRewardEndgame

namespace DailyQuest {
inline constexpr int MAX_DAILY_QUEST = 7;
inline constexpr int QUEST_NUMBER_TO_COMPLELED = 5;
inline constexpr int PRICE_GEM_RESET_QUEST = 5;
} // namespace DailyQuest

namespace DailyShop {
inline constexpr int PRICE_TO_REFRESH = 5;
} // namespace DailyShop

namespace Chest {
inline constexpr std::string_view ANI_CHEST_PRE_OPEN = "pre-open";
inline constexpr std::string_view ANI_CHEST_OPEN = "open";
inline constexpr std::string_view ANI_CHEST_IDLE = "idle";
inline constexpr int MIN_TIME_COUNT_DOWN_FREE_CHEST = 15;
inline constexpr int MIN_TIME_SAVE_COUNT_DOWN_CHEST = 1;
inline constexpr int NUMBER_KEY_MAGICAL_CHEST = 5;
inline constexpr int MAX_AMOUNT_OPEN_FREE_CHEST = 5;
} // namespace Chest

// Free gold and free energy from videos; count-downs in seconds.
namespace SHOP {
inline constexpr int MAX_PLAY_VIDEO_FREE_COIN = 5;
inline constexpr int TIME_COUNT_DOWN_FREE_COIN = 300;
inline constexpr int MAX_PLAY_VIDEO_FREE_FUEL = 3;
inline constexpr int TIME_COUNT_DOWN_FREE_FUEL = 300;
} // namespace SHOP

namespace FUEL {
inline constexpr int MAX_FUEL = 150;
// Minutes per energy point.
inline constexpr int TIME_COUNTER_FUEL = 2;
// Energy to play a level, by zone 0..3.
inline constexpr std::array<int, 4> FUEL_MINUS = {10, 11, 12, 13};
// Extra energy, by LEVEL_DIFFICULT.
inline constexpr std::array<int, 4> FUEL_BETWEEN_2_MODE = {0, 1, 2, 3};
} // namespace FUEL

namespace LevelIngameRequire {
// The daily shop and the links to it show once the highest normal level is above this.
inline constexpr int LEVEL_OPEN_DAILYS_SHOP = 5;
} // namespace LevelIngameRequire

} // namespace GameConst
