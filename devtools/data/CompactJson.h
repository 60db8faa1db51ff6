#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace devtools {

// JSON as scripts/gen_gamedata.py writes the data files: a value whose one-line form fits in
// 110 columns (counting its indent) stays on one line, longer lists and records put one item
// a line, two spaces deeper. Writing a file the tools read unchanged gives it back byte for byte.
std::string CompactJson(const nlohmann::ordered_json& value);

} // namespace devtools
