#pragma once

#include "foundation/data/DataProblem.h"

class GameDatabase;

// The data check: every problem of a loaded database, each naming its file, record and
// field. First the problems met while reading (LoadProblems), then those of the records'
// integrity: ids unique within each table, every reference resolving (enemies of waves,
// stones of materials, skins and skills of heroes, equipment of skins, chests of shop
// offers), four difficulty records per level in the order NORMAL, HARD, HELL, EPIC, speed
// factors above zero, at least one wave per level and one enemy per wave, paired option lists
// of equal length, ranges and shares that the stone draw can use; and every sprite name in the
// data files of the assets folder resolving (SpriteCheck).
DataProblems DataCheck(const GameDatabase& db);

// What the shipped game needs beyond integrity: the default hero and its first-run skills,
// a stone of every colour and rarity, equipment of every slot and rarity, levels 1 to 40, an
// achievement per counted kind, daily quests of enough groups at every hero level, the login
// calendar, an offer per daily-shop slot, the six chests, star rewards per zone and
// difficulty, a potion pack per potion and complete asset lists.
DataProblems ContentCheck(const GameDatabase& db);
