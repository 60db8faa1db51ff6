/*
 * Turns a trigger entry into one hit on the hero: the callback goes through the virtual
 * OnColliderPlayer to the static HitPlayer, which also works without a box.
 */
#include "enemies/presentation/EnemyBoxAttack.h"

#include "battle/combat/IHealth.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

bool EnemyBoxAttack::HitPlayer(engine::Collider2D& collider, int damage, engine::Object* attacker) {
    engine::Object& other = collider.object();
    if (!other.compareTag("Player")) return false;
    // Parents are searched too, since the tagged collider may sit on a child of the object that
    // holds the health.
    IHealth* health = other.getComponentInParent<IHealth>(true);
    if (!health) {
        engine::Log::warning("enemy hit box: \"", other.name(), "\" is tagged Player but has no health");
        return false;
    }
    health->TakeDamage(damage, TYPE_TAKE_DAMAGE::NORMAL, attacker, false, 0.f, false);
    return true;
}

void EnemyBoxAttack::OnColliderPlayer(engine::Collider2D& collider) { HitPlayer(collider, m_damage, &object()); }

void EnemyBoxAttack::onTriggerEnter2D(engine::Collider2D& other) { OnColliderPlayer(other); }
