#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

struct Stone;

// How the forge draws a stone and counts one, in every stone cell, the material cells, the
// combine detail and the where-to-get popup.
namespace StoneLook {

inline constexpr engine::Color kShort{1.f, 0.42f, 0.42f, 1.f};
inline constexpr engine::Color kEnough{0.45f, 0.95f, 0.5f, 1.f};

// The player's count of a stone.
int Held(int idStone);
// The icon, the common frame (every stone sits in it) and the star of its tier.
void Show(const Stone& stone, const engine::Ref<engine::ui::Image>& icon, const engine::Ref<engine::ui::Image>& frame,
          const engine::Ref<engine::ui::Image>& star);
// "held/needed", red while short, green once enough.
void SetCount(const engine::Ref<engine::ui::Text>& text, int held, int needed);

} // namespace StoneLook
