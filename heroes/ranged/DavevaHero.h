#pragma once

#include "engine/core/Math.h"

namespace engine {
class Object;
}

// The shooting hero's parts on its skins' templates: the muzzle, the shot list (entry 0 the
// normal arrow, then one entry per skill indexSkill) and the turret, and its state machine.
namespace DavevaHero {

inline constexpr int kIdHero = 3;
// Where its arrows leave, in the hero's local units (facing right, feet at the origin).
inline constexpr engine::Vec2 kMuzzle{0.55f, 1.2f};

// Adds the parts to a built hero (its attack and look components present, else nothing).
void AddShots(engine::Object& root);
// Registers the shooting hero's objects, extends its skins' templates and installs its
// machine: the hero templates' registration calls it, after them. Later calls do nothing.
void Register();

} // namespace DavevaHero
