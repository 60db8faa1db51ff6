#pragma once

#include <string_view>

// The effect each flying reward icon carries (the reward data's fly-in effect templates,
// "Prefabs/Fx/FlyIn_<Kind>"): a sparkle in the reward's own colour at the icon's corner,
// pulsing on real time so it shines in a paused battle too.
namespace FlyInFx {

inline constexpr std::string_view kSparkle = "Sprites/Fx/Sparkle";

// One template per reward kind.
void Register();

} // namespace FlyInFx
