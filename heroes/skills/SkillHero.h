#pragma once

#include "foundation/data/Skill.h"

#include <optional>

namespace engine {
class Camera;
}
class AbsHeroController;

// What the skill effect objects read of the battle: its hero, its camera, and the skills at
// the player's levels.

// The battle scene's hero; null outside a battle (or before the scene has spawned it).
AbsHeroController* BattleHero();
// The battle scene's camera, else the main camera; null without either.
engine::Camera* BattleCamera();
// The skill record, copied; none (with a log line naming the id) for an id the database lacks.
std::optional<Skill> FindSkill(int idSkill);
// A skill's values at the player's level of it.
SkillData PlayerSkillData(const Skill& skill);
