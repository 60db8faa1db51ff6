#pragma once

#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

// A stored preference holds exactly one of the three types the store knows; reading it as
// another type gives the caller's default.
using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::unordered_map<std::string, PrefsValue>;

} // namespace engine
