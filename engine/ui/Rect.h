/*
 * A plain rectangle for UI geometry, with helpers that let layout code treat both axes through one
 * index. Y grows upwards, so the smallest corner is the bottom-left.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

// The values double as the axis index that axisOf and setAxisOf take.
enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Bottom, Top };

inline float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void setAxisOf(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// An axis-aligned rectangle: the corner with the smallest coordinates and a size.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    static Rect fromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so a point on a shared edge belongs to both neighbours.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine::ui
