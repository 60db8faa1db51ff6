#pragma once

#include "engine/core/Math.h"

#include <cmath>
#include <concepts>
#include <cstdlib>
#include <optional>
#include <variant>

namespace engine {

// The value kinds a tween can drive.
template <typename T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
                    std::same_as<T, Vec3> || std::same_as<T, Color>;

// A start value handed to a tween whose kind is only known at run time (TweenHandle::from).
using TweenValue = std::variant<float, int, Vec2, Vec3, Color>;

// Unclamped, so back and elastic curves overshoot and incremental loops run past the end.
// t = 0 and t = 1 give the ends exactly.
template <Tweenable T>
T lerpValue(const T& a, const T& b, float t) {
    if (t == 0.f) return a;
    if (t == 1.f) return b;
    if constexpr (std::same_as<T, int>) {
        return static_cast<int>(std::lround(a + static_cast<double>(b - a) * t));
    } else if constexpr (std::same_as<T, Color>) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    } else {
        return a + (b - a) * t;
    }
}

template <Tweenable T>
T addValue(const T& a, const T& b) {
    if constexpr (std::same_as<T, Color>) {
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    } else {
        return a + b;
    }
}

// How far a speed-based tween has to travel.
template <Tweenable T>
float distanceBetween(const T& a, const T& b) {
    if constexpr (std::same_as<T, float>) {
        return std::fabs(b - a);
    } else if constexpr (std::same_as<T, int>) {
        return static_cast<float>(std::abs(b - a));
    } else if constexpr (std::same_as<T, Color>) {
        float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
        return std::sqrt(r * r + g * g + bl * bl + al * al);
    } else {
        return (b - a).length();
    }
}

// The held value as a T where that makes sense (int and float both ways, Vec2 into Vec3).
template <Tweenable T>
std::optional<T> tweenValueAs(const TweenValue& value) {
    if (const T* same = std::get_if<T>(&value)) return *same;
    if constexpr (std::same_as<T, int>) {
        if (const float* f = std::get_if<float>(&value)) return static_cast<int>(std::lround(*f));
    } else if constexpr (std::same_as<T, float>) {
        if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    } else if constexpr (std::same_as<T, Vec3>) {
        if (const Vec2* v = std::get_if<Vec2>(&value)) return Vec3(*v);
    }
    return std::nullopt;
}

} // namespace engine
