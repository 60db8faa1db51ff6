#pragma once

#include "heroes/fsm/AbsHeroFsm.h"

// The hero's questions. "Attacking" is a normal attack or any skill requested.
#define ZH_HERO_DECISION(Name)                                                                                       \
    class Name final : public AbsHeroDecision {                                                                      \
    public:                                                                                                          \
        bool Decide(StateControllerFsm& controller) override;                                                        \
    };

// Nothing held or requested, alive, on the ground and not reviving.
ZH_HERO_DECISION(IdleDecision)
// Left or right held, alive, nothing requested.
ZH_HERO_DECISION(MovingDecision)
// A dash requested and no skill.
ZH_HERO_DECISION(DashDecision)
// A normal attack requested.
ZH_HERO_DECISION(DashAttackDecision)
// A jump requested, no dash and no skill.
ZH_HERO_DECISION(JumpingDecision)
// A normal attack requested, no skill and no jump.
ZH_HERO_DECISION(AttackNormalDecision)
// A skill requested, and no jump, dash or normal attack.
ZH_HERO_DECISION(SkillDecision)
// Health at 0 or less.
ZH_HERO_DECISION(DieDecision)
// The level is won and the hero neither jumps, dashes nor attacks.
ZH_HERO_DECISION(WinDecision)
// Nothing held or requested, alive, and in the air.
ZH_HERO_DECISION(FallingDecision)
// A revive requested or running.
ZH_HERO_DECISION(ReviveDecision)

#undef ZH_HERO_DECISION
