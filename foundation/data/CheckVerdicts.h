#pragma once

#include "foundation/data/DataProblem.h"

#include <functional>
#include <string>
#include <string_view>

// The start-up data checks' verdicts, remembered in the data folder (checks/<name>.json) for the
// version of the data they judged: every file of the assets folder, byte for byte, and the game's
// build. A start that finds both as a start before left them takes that start's problems instead
// of checking again; any changed, added or removed file, or another build, checks anew. The
// verdict file is the game's own: unreadable or not matching, it is checked anew and rewritten.
namespace CheckVerdicts {

// The problems `check` finds, remembered under `name` for `scope` (what the check reads besides
// the assets and the build, such as a folder of them).
DataProblems Remembered(std::string_view name, std::string_view scope, const std::function<DataProblems()>& check);

// The version of the data in the assets folder and the build, as a verdict is keyed by.
std::string DataVersion(std::string_view scope);

} // namespace CheckVerdicts
