#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/SoundEnums.h"
#include "foundation/data/Skill.h"
#include "heroes/hero/ColliderTemp.h"

#include <vector>

namespace engine {
class Collider2D;
}

// A skill's hit box on an effect object. An instant skill hits each enemy once per activation
// (the object taken from its pool); a lasting one hits at once and then again every TickTime
// seconds of game time, by switching its collider off and on so that every enemy still inside
// touches it afresh. The first hit deals the skill's power, the later ones its power per tick,
// both with the equipment's damage (potions do not count for skills) and half as much again on
// a critical roll. Set up with the battle's hero when it is created.
class SkillColliderTemp final : public ColliderTemp {
public:
    int idSkill = 0;  // the skill whose numbers it deals
    Skill skillConfig{};
    float forceConst = 1.f;  // times the skill's force
    float damageConst = 1.f; // the hit's factor
    TYPE_SOUND typeSoundFx = TYPE_SOUND::NONE; // played at each activation
    engine::Ref<engine::Collider2D> coll;
    SKILL_TYPE type = SKILL_TYPE::INSTANT;

    SkillData skillData{};
    float damagePerTick = 0.f;
    float tickTime = 0.f; // seconds; 0: no ticks
    float timeStartTick = 0.f;
    bool isFirstTime = true;
    std::vector<engine::Ref<engine::Collider2D>> listCollider; // hit in this activation
    bool isInitDamageReal = false;

    void InitFirst(AbsHeroController& owner) override;
    void OnColliderEnemy(engine::Collider2D& collision) override;

    void awake() override;
    void onEnable() override;
    void update() override;
};
