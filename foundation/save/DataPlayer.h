#pragma once

#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"
#include "foundation/save/IdMap.h"

// The player's progress in memory, as the game reads it during play. UserProfileController
// fills it from the save and is its only writer; memory and store agree after every change.
// The maps hold the ids of the database's lists at load time, in list order.
struct DataPlayer {
    int coin = 0;
    int gem = 0;
    int fuel = GameConst::FUEL::MAX_FUEL;
    int fuelMax = GameConst::FUEL::MAX_FUEL;
    bool isUnlimitedEnergy = false;
    int key = 0;
    // Position in the daily-login cycle of the next day to claim, and the cycles completed.
    int indexDayRewardIndex = 0;
    int numberRoundLogin = 0;
    int idHeroCurrent = 0;

    IdMap<ITEM_TYPE, int> itemAmounts;
    IdMap<int, int> stones;
    // Levels count from 1.
    IdMap<int, int> levelHeroes;
    IdMap<int, int> levelEquips;
    IdMap<int, int> levelSkill;
    // Highest playable level number per difficulty, from 1.
    IdMap<LEVEL_DIFFICULT, int> levelMaxPlayed;
    // Worn skin per hero; a hero that never chose one wears its default skin here.
    IdMap<int, int> skinHero;
    IdMap<int, bool> stateHero;
    IdMap<int, bool> stateEquip;
    // Equipment id worn per hero and slot (HELMET..AMULET); -1 for an empty slot.
    IdMap<int, IdMap<EQUIPMENT_TYPE, int>> equipSelect;
    // Achievement progress.
    IdMap<TYPE_QUEST, int> dataQuest;
};
