#pragma once

#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// How a quest row shows its progress, in both quest panels: "{0}/{1}" with both numbers as they
// are, and a bar filled by their share; a target of 0 (bad data) reads as reached, never a
// division by zero.
namespace QuestProgress {

void Show(const engine::Ref<engine::ui::Text>& text, const engine::Ref<engine::ui::Image>& fill, int current, int needed);

} // namespace QuestProgress
