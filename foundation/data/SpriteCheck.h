#pragma once

#include "foundation/data/DataProblem.h"

#include <string>

// Every sprite name ("Sprites/...") in the data files under dataDir that resolves to neither a
// PNG nor a shape, each naming its file, the record that holds it and the field. Without the
// check such a name draws the magenta placeholder.
DataProblems SpriteCheck(const std::string& dataDir);
