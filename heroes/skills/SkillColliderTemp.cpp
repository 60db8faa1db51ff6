/*
 * Turns a skill record into damage on the enemies the box touches. Waking copies the record and,
 * when a battle hero exists, works out its figures at the player's level; each activation then
 * resets the hit list, the tick clock and the damage flag. Damage is dealt in OnColliderEnemy
 * alone: update() merely re-arms the collider so that fresh contacts arrive there.
 */
#include "heroes/skills/SkillColliderTemp.h"

#include "battle/combat/IHealth.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/skills/SkillHero.h"

#include <algorithm>

void SkillColliderTemp::awake() {
    if (!coll) coll = object().getComponent<engine::Collider2D>();
    if (auto skill = FindSkill(idSkill)) skillConfig = *skill;
    if (AbsHeroController* hero = BattleHero()) InitFirst(*hero);
}

void SkillColliderTemp::InitFirst(AbsHeroController& owner) {
    ColliderTemp::InitFirst(owner);
    // Reads skillConfig, so awake() has to copy the record before it calls this.
    skillData = PlayerSkillData(skillConfig);
    tickTime = skillConfig.TickTime;
    damagePerTick = static_cast<float>(skillData.PowerPertick);
    damageConfig = damageConst;
    force = skillConfig.Force * forceConst;
}

void SkillColliderTemp::onEnable() {
    isFirstTime = true;
    timeStartTick = engine::Time::time();
    isInitDamageReal = false;
    listCollider.clear();
    if (typeSoundFx != TYPE_SOUND::NONE) AudioAssistant::Shot(typeSoundFx);
}

void SkillColliderTemp::update() {
    if (tickTime <= 0.f) return;
    const float now = engine::Time::time();
    if (now - timeStartTick < tickTime) return;
    // Counts from this frame, not from the moment the tick was due: with a tickTime of 0.5, a tick
    // made at 0.53 puts the next at 1.03 or later.
    timeStartTick = now;
    if (engine::Collider2D* c = coll.get()) {
        c->setEnabled(false);
        c->setEnabled(true);
    }
    // Until the first interval has passed, an enemy that walks in late still takes the full
    // first-hit damage.
    isFirstTime = false;
}

void SkillColliderTemp::OnColliderEnemy(engine::Collider2D& collision) {
    if (type == SKILL_TYPE::INSTANT) {
        const bool hit = std::any_of(listCollider.begin(), listCollider.end(),
                                     [&](const engine::Ref<engine::Collider2D>& c) { return c.get() == &collision; });
        if (hit) return;
        // Recorded before the checks below, so a collider that fails them is not tried again in
        // this activation.
        listCollider.push_back(&collision);
    }
    AbsHeroController* hero = heroController;
    if (!hero || !hero->heroParameter) return;
    IHealth* target = collision.object().getComponentInParent<IHealth>();
    if (!target) {
        engine::Log::warning("skill hit box: \"", collision.object().name(), "\" is tagged Enemy but has no health");
        return;
    }
    if (!isInitDamageReal) {
        const int equip = hero->heroParameter->DamageEquip();
        // Equipment is added just to a figure the skill has: Power 40 with equipment 15 gives 55,
        // while a PowerPertick of 0 stays 0. Both sums start from skillData, so repeated
        // activations do not pile up.
        if (skillData.Power > 0) damage = static_cast<float>(skillData.Power + equip);
        if (skillData.PowerPertick > 0) damagePerTick = static_cast<float>(skillData.PowerPertick + equip);
        isInitDamageReal = true;
    }
    temp = hero->RandomValue();
    const bool critical = temp < hero->heroParameter->Critical;
    const float base = isFirstTime ? damage : damagePerTick;
    target->TakeDamage(Amount(damageConfig, base, critical), TYPE_TAKE_DAMAGE::SKILL, nullptr, critical, force, false);
}
