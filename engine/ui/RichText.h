#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Splits rich text into runs of one colour and face. Tags: <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name>, <b> (bold), <i> (italic) and <size=N> (N canvas units, N > 0), each closed by
// its own </...> and nested freely. Malformed tags are drawn as plain text, as typed: a tag
// that is unknown, has a bad value, or has no partner in proper nesting (the partner is the
// nearest open tag of its kind; tags opened after it and still open lose theirs). Untagged
// text takes `base` and the plain face.
std::vector<TextRun> parseRichText(std::string_view text, Color base);

// The plain text: what parseRichText shows, without colours.
std::string stripRichText(std::string_view text);

} // namespace engine::ui
