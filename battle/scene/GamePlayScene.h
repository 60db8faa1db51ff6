#pragma once

// The battle scenes, built in code: "GamePlay" plays the selected story level,
// "GamePlayEndless" the endless mode.
void RegisterBattleScenes();
