#pragma once

// The battle scenes, built in code: "GamePlay" plays the selected story level.
void RegisterBattleScenes();
