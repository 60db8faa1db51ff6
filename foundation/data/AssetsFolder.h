#pragma once

#include <string>

// Why the game cannot start from the assets folder (it is missing, unreadable or holds none of
// the data tables), in one line naming the folder; empty when it can.
std::string AssetsFolderProblem();
