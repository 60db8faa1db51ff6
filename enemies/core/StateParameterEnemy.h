/*
 * Holds the flags through which an enemy's controller, attack clock and state machine signal each
 * other. Freezing also raises an event, for things such as tweens that do not poll the flag.
 */
#pragma once

#include "engine/core/Multicast.h"

class AbsEnemyController;

// An enemy's state flags; the per-spawn Init gives every spawn a fresh enemy's flags.
class StateParameterEnemy {
public:
    virtual ~StateParameterEnemy() = default;

    bool isDie = false;
    bool isMove = false;
    bool isTakeDamaged = false;
    bool isAttack = false;
    bool isAppear = false;
    bool isFreeze = false;
    bool ignoreAttack = false;
    bool ignoreTakeDamage = false;
    bool isInit = false;
    AbsEnemyController* enemyController = nullptr;
    engine::Multicast<void(bool)> OnFreeze;

    bool IsMove() const { return isMove; }
    void SetIsMove(bool v) { isMove = v; }
    bool IsAttack() const { return isAttack; }
    void SetIsAttack(bool v) { isAttack = v; }
    bool Freeze() const { return isFreeze; }
    void SetFreeze(bool v) {
        // Listeners run before the flag changes, so Freeze() still gives the old value inside
        // them. The event is raised even when the value stays the same.
        OnFreeze(v);
        isFreeze = v;
    }
    bool IgnoreAttack() const { return ignoreAttack; }
    bool IgnoreTakeDamage() const { return ignoreTakeDamage; }

    // Starts a spawn as appearing, with attacks and damage reactions ignored, so the attack clock
    // cannot raise isAttack until ignoreAttack is cleared. The freeze flag is cleared without its
    // event, and the OnFreeze listeners are kept.
    virtual void Init(AbsEnemyController& controller) {
        enemyController = &controller;
        isAppear = ignoreAttack = ignoreTakeDamage = true;
        isDie = isMove = isTakeDamaged = isAttack = isFreeze = false;
        isInit = true;
    }
};
