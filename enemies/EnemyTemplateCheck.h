#pragma once

#include "foundation/data/DataProblem.h"

class GameDatabase;

// Every wave entry whose enemy has no registered object template, naming the level file,
// the level and the wave entry: such an enemy could never spawn (the wave counts it as
// killed at once). Run once every enemy family has registered its templates.
DataProblems CheckEnemyTemplates(const GameDatabase& db);

// Logs CheckEnemyTemplates' problems of the game's database as data errors.
void ReportEnemyTemplateProblems();
