#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace engine::ui {

// Width 0.55 em a character and 1.2 em a line, with greedy word wrapping at wrapWidth (> 0):
// close enough for layouts to work before a real font measures them.
Vec2 approximateTextSize(const std::vector<TextRun>& runs, float fontSize, float wrapWidth);

// Through the current UI system's measurer, or the estimate when there is none.
Vec2 measureText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth);

} // namespace engine::ui
