#pragma once

#include "heroes/fsm/AbsHeroFsm.h"

// The hero's states. Each lists its actions in run order and its transitions in test order.

class IdleHeroState final : public AbsHeroState {
public:
    void InitAction() override;
    void InitTransition() override;
};

class MovingHeroState final : public AbsHeroState {
public:
    void InitAction() override;
    void InitTransition() override;
};

// The ranged hero's attack state is this one with the slots of its machine.
class AttackHeroState final : public AbsHeroState {
public:
    void InitAction() override;
    void InitTransition() override;
};

class DashHeroState final : public AbsHeroState {
public:
    void InitAction() override;
    void InitTransition() override;
};

class DashAttackHeroState final : public AbsHeroState {
public:
    void InitAction() override;
    void InitTransition() override;
};

class JumpingHeroState final : public AbsHeroState {
public:
    void InitAction() override;
    void InitTransition() override;
};

// Skill buttons locked while falling.
class FallingHeroState final : public AbsHeroState {
public:
    void InitAction() override;
    void InitTransition() override;
    void StartState() override;
    void EndState() override;
};

// Skill buttons locked while a skill runs.
class SkillHeroState final : public AbsHeroState {
public:
    void InitAction() override;
    void InitTransition() override;
    void StartState() override;
    void EndState() override;
};

class DieHeroState final : public AbsHeroState {
public:
    void InitAction() override;
    void InitTransition() override;
    void StartState() override;
};

class ReviveHeroState final : public AbsHeroState {
public:
    void InitAction() override;
    void InitTransition() override;
};

// No way out: the battle is won.
class WinHeroState final : public AbsHeroState {
public:
    void InitAction() override;
};

// The "stay" target of every false branch; never entered.
class RemainHeroState final : public AbsHeroState {};
