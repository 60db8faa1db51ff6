#pragma once

#include "engine/core/DateTime.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"

struct Equipment;
struct Stone;

// The daily shop's draws, kept in the store per slot (type and rarity) so the offers stay the
// same across restarts until the next draw.
//
// A draw is due on the first opening ever and on a calendar day later than the last draw's
// (kept in "daily_shop_day_draw"), whenever the shop is made or on top: a day whose first run
// never opened the shop still draws in its next run, and midnight passing while the shop is open
// draws at once, so its countdown never runs below zero.
namespace DailyShopDraw {

// An equipment piece of the rarity the player neither owns nor crafts, in an open zone; another
// than the current offer when there is one. Nothing without a candidate.
const Equipment* RandomEquipmentShop(RARITY rarity, int current);
// A stone of the rarity, another than the current one when the rarity has two; nothing when the
// data has none.
const Stone* RandomStoneShop(RARITY rarity, int current);
// Every slot stores -1.
bool CheckIsTheFirstTimeOpen();
bool IsDue(const engine::DateTime& now);
// Draws every slot, clears the bought marks and stores the day, in one save.
void DrawAll(const engine::DateTime& now);
// The next midnight after now.
engine::DateTime NextMidnight(const engine::DateTime& now);

} // namespace DailyShopDraw
