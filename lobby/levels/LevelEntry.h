#pragma once

// What the level popup and the challenge panel share on the way into a battle.
namespace LevelEntry {

// A potion's plus button: the shop on its potion tab, over whatever is open.
void OpenPotionShop();
// Takes `cost` energy when the player holds that much; otherwise offers the energy shop
// ("NOT ENOUGH ENEGRY") and takes nothing.
bool TakeFuel(int cost);

} // namespace LevelEntry
