#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Splits rich text into runs of one colour. Tags: <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name> (nested, each closed by </color>), and <b>, <i>, <size=N>, which are accepted and
// dropped because a text command has one style. A tag that is unknown, has a bad value, or has
// no partner in proper nesting stays in the text as typed. Untagged text takes `base`.
std::vector<TextRun> parseRichText(std::string_view text, Color base);

// The plain text: what parseRichText shows, without colours.
std::string stripRichText(std::string_view text);

} // namespace engine::ui
