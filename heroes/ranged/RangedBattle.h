#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Object;
}
class IEnemyController;

// What the shooting hero's shots, arrows, turret and bird read of the battle around them.
// Each is absent outside a battle (tests build only the parts they need): none is ever made.
namespace RangedBattle {

// The enemy of the level's current wave nearest to `from` within `range` (3D distance, below
// it); the earlier one in the wave's list on equal distances. None without a current wave.
IEnemyController* NearestEnemy(engine::Vec3 from, float range);

// An object template from the shared pool at `position`, unrotated and active.
engine::Object* SpawnEffect(const std::string& templatePath, engine::Vec3 position);

} // namespace RangedBattle
