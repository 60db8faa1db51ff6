#pragma once

#include "foundation/data/DataProblem.h"

class GameDatabase;

// What the heroes' code takes for granted of the game data, each fault naming its record:
// the ranged hero's skills 17 (the recoil), 18 and 20 (the crossbow turret) are its own with
// the sound slots its table gives them; every skin's heroPrefab is a hero template of the
// skin's own hero; every hero skeleton has every move's animation, each skill's animation,
// and the hit frames ("start_attack", "end_attack") the attacks switch their boxes on; every
// hero's win skeleton (aniWin) has the victory panel's "appear" and "idle"; an instant skill
// lasts, at every level, at least until its animation's hit frame.
DataProblems HeroDataCheck(const GameDatabase& db);
// Runs the check and logs each fault as an error.
void CheckHeroData();
