#pragma once

#include "engine/core/Math.h"

namespace engine {
class Object;
}
class AbsHealthBar;

// Sprites of the bar above an enemy: a dark frame and a red fill whose pivot is its left
// edge, so scaling the fill on x shortens it from the right.
inline constexpr const char* kEnemyHealthBarBack = "Sprites/Enemy/HealthBarBack";
inline constexpr const char* kEnemyHealthBarFill = "Sprites/Enemy/HealthBarFill";

// Makes the bar (hidden until the first hit) under `root` at `offset`, `width` world units
// long, and returns its AbsHealthBar.
AbsHealthBar& BuildEnemyHealthBar(engine::Object& root, engine::Vec3 offset, float width);
