#pragma once

#include <string_view>

namespace engine {

// Easing curves by their usual names; the curves themselves come from tweeny.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// What a tween uses unless told otherwise; the game's screens were tuned with it.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t. The ends are exact (0 -> 0, 1 -> 1) for every curve,
// so a finished tween lands on its end value; back and elastic curves overshoot in between.
float evaluateEase(Ease ease, float t);

std::string_view easeName(Ease ease);
// Reads a curve name from data ("OutCubic", case ignored); an unknown name is logged and
// gives the fallback.
Ease easeByName(std::string_view name, Ease fallback = kDefaultEase);

} // namespace engine
