#pragma once

#include "engine/core/Math.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/SoundEnums.h"

#include <string>
#include <vector>

namespace engine {
class Object;
class SkeletonAnimation;
} // namespace engine

// The close-combat heroes' skill effect objects and the frame tables that spawn them.
//
// RegisterHeroSkills() registers every effect template ("Prefabs/Skill/<Hero>/<Effect>") and
// extends each close-combat hero template with a PlayEffectByFrame on its root that follows the
// hero's skeleton: when a skill animation reaches the frame of an entry (by default the frame of
// the animation's "start_attack"), the entry's effect is taken from its pool at the hero. Call it
// once at start-up, after RegisterHeroTemplates(); later calls do nothing.
//
// The falling sword's body is shared: the hero's sword templates add their skill hit box to it,
// an enemy's sword template adds its own (BuildGiantSwordBody).

// A skill hit box on an effect object, in the object's units (facing right).
struct SkillBoxDef {
    int idSkill = 0;
    SKILL_TYPE type = SKILL_TYPE::INSTANT;
    engine::Vec2 size{1.6f, 2.f};
    engine::Vec2 at{0.f, 1.f};
    TYPE_SOUND sound = TYPE_SOUND::NONE; // at each activation
};

// One effect spawned at a frame of a hero's skill animation.
struct SkillFrameDef {
    std::string clip;   // the skill animation
    std::string effect; // the effect template
    // The effect is parented to the hero and moves with it (its look and box are then centred
    // on the hero: a mirrored parent turns a turned child back).
    bool followHero = false;
    int frame = -1; // at 60 a second; -1: the frame of the clip's "start_attack"
};

struct HeroSkillFramesDef {
    int idHero = 0;
    std::vector<SkillFrameDef> frames;
};

void RegisterHeroSkills();

// The effect templates this registers.
std::vector<std::string> HeroSkillTemplatePaths();
// The frame tables of the close-combat heroes.
const std::vector<HeroSkillFramesDef>& HeroSkillFrameTables();

// Adds to a hero's root the effect player that follows `skeleton` with hero idHero's table;
// a hero without a table gets nothing.
void AddHeroSkillFrames(engine::Object& hero, engine::SkeletonAnimation& skeleton, int idHero);

// The falling sword without any hit box: its GiantSwordSkill, look and strike effects.
void BuildGiantSwordBody(engine::Object& root);
