#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

// Saved dates are the decimal text of DateTime's 64-bit binary form (the .NET layout): ticks
// in the low 62 bits, the kind in the top two (01 UTC, 10 local, stored as UTC ticks). Local
// times therefore print as negative numbers.
namespace DateTimeText {

std::string format(const engine::DateTime& time);

// Nothing for text that is not a decimal 64-bit number or not a valid binary date.
std::optional<engine::DateTime> parse(std::string_view text);

} // namespace DateTimeText
