/*
 * The states of one enemy life, from Appear to Die. A state gives its actions and transition rows
 * through the Init methods; one that raises flags in StartState lowers them again in EndState, so
 * a new flag needs both.
 */
#pragma once

#include "enemies/fsm/AbsEnemyFsm.h"

// The common enemy states; their transitions are in priority order, the last true one wins.
class AppearEnemyState : public AbsEnemyState {
public:
    void InitAction() override;
    void InitTransition() override;
    void StartState() override;
    void EndState() override;
};

class IdleEnemyState : public AbsEnemyState {
public:
    void InitAction() override;
    void InitTransition() override;
};

class MovingEnemyState : public AbsEnemyState {
public:
    void InitAction() override;
    void InitTransition() override;
    void StartState() override;
    void EndState() override;
};

class AttackEnemyState : public AbsEnemyState {
public:
    void InitAction() override;
    void InitTransition() override;
    void StartState() override;
    void EndState() override;
};

class TakeDamagedEnemyState : public AbsEnemyState {
public:
    void InitAction() override;
    void InitTransition() override;
    void StartState() override;
    void EndState() override;
};

// Overrides only its action, so it offers no way out of its own.
class DieEnemyState : public AbsEnemyState {
public:
    void InitAction() override;
};

// Adds no actions, rows or flags.
class RemainEnemyState final : public AbsEnemyState {};
