#pragma once

#include "foundation/data/Enemy.h"

// An enemy's battle stats for one spawn, recomputed on every spawn from the enemy table.
class EnemyParameter {
public:
    virtual ~EnemyParameter() = default;

    bool isInit = false;
    int HpCurrent = 0; // may go below zero
    int hpMax = 0;
    int damage = 0;
    int defense = 0;
    float moveSpeed = 0.f;  // world units per second
    float attackTime = 0.f; // seconds between attacks
    float forceBackwardInEnemy = 0.f;  // the kind's knock-back factor
    float forceBackwardOutEnemy = 0.f; // knock-back received, not yet applied

    int HpMax() const { return hpMax; }
    float MoveSpeed() const { return moveSpeed; }
    float AttackTime() const { return attackTime; }
    int Damage() const { return damage; }
    int Defense() const { return defense; }

    // healthScale multiplies the level's hit points; a faster wave divides the attack period
    // and multiplies the speed. A bonus of zero or less is bad data: it counts as 1.
    virtual void Init(int level, const Enemy& config, float healthScale, float bonusSpeedAttack, float bonusSpeedMove);
    // damage - defense, at least 1 and at most damage (1 for a damage of 0 or less).
    virtual int GetDamageMinus(int damage) const;
    virtual void TakeDamage(int amount) { HpCurrent -= amount; }
};
