/*
 * Turns the contact between one of the hero's hit boxes and an enemy into damage. InitFirst stores
 * the owner and derives the damage factor and force from the box's attack kind; from then on each
 * trigger entry rolls for a critical hit, passes the result to the target's IHealth and feeds the
 * combo counter.
 */
#include "heroes/hero/ColliderTemp.h"

#include "battle/combat/IHealth.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/enums/GameConst.h"
#include "heroes/hero/AbsHeroController.h"

float ColliderTemp::DamageConfigOf(TypeAttackHero type) {
    return type == TypeAttackHero::ATTACK_NORMAL_3 ? GameConst::PlayerConst::ATTACK_3_DAM_CONFIG : 1.f;
}

float ColliderTemp::ForceOf(TypeAttackHero type) {
    namespace F = GameConst::PlayerForceConfig;
    switch (type) {
    case TypeAttackHero::ATTACK_NORMAL_3: return F::ATTACK3_FORCE;
    case TypeAttackHero::DASH_ATTACK: return F::DASH_ATTACK_FORCE;
    case TypeAttackHero::JUMP_ATTACK: return F::JUMP_ATTACK_FORCE;
    case TypeAttackHero::REVIVE: return F::REVIVE_ATTACK_FORCE;
    default: return F::ATTACK_FORCE;
    }
}

int ColliderTemp::Amount(float factor, float base, bool critical) {
    const float amount = critical ? factor * base * GameConst::PlayerConst::DAMAGE_CRITICAL : factor * base;
    // The cast drops the fraction: factor 1 and base 25 give 37.5 on a critical hit, dealt as 37.
    return static_cast<int>(amount);
}

void ColliderTemp::InitFirst(AbsHeroController& owner) {
    heroController = &owner;
    damageConfig = DamageConfigOf(typeAttackHero);
    force = ForceOf(typeAttackHero);
}

void ColliderTemp::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().compareTag(GameConst::GameTag::ENEMY)) OnColliderEnemy(other);
}

void ColliderTemp::OnColliderEnemy(engine::Collider2D& collision) {
    AbsHeroController* hero = heroController;
    // The health component may sit on a parent of the object that carries the collider.
    IHealth* target = collision.object().getComponentInParent<IHealth>();
    if (!hero || !hero->heroParameter || !target) return;
    // Read at the moment of contact, so stat changes made after InitFirst count.
    damage = hero->heroParameter->GetDamageReal();
    temp = hero->RandomValue();
    const bool critical = temp < hero->heroParameter->Critical;
    target->TakeDamage(Amount(damageConfig, damage, critical), TYPE_TAKE_DAMAGE::NORMAL, nullptr, critical, force, false);
    hero->OnComboHit();
}
