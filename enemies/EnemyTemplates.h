#pragma once

#include <string>
#include <vector>

// The ordinary enemies' object templates, at the paths the enemy table names.
void RegisterEnemyTemplates();

// The template paths this layer builds.
std::vector<std::string> EnemyTemplatePaths();
