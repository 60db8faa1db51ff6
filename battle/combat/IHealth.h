#pragma once

#include "foundation/core/enums/BattleEnums.h"

namespace engine {
class Object;
}

// The damage contract of everything that can be hurt in a battle (heroes and enemies). Hit
// boxes, bullets and skill objects find it on the object of the collider they touch
// (object.getComponent<IHealth>()) and call TakeDamage.
class IHealth {
public:
    // instigator: the attacker's object, null when the hero's hit boxes strike.
    // force: knock-back; interruptAttack: the hit stops an attack in progress.
    virtual void TakeDamage(int damage, TYPE_TAKE_DAMAGE type, engine::Object* instigator, bool isCritical,
                            float force, bool interruptAttack) = 0;

protected:
    ~IHealth() = default;
};
