/*
 * Answers the machine's transition questions from the hero's flags, health, ground contact and the
 * level's result. The answers change nothing, so the order in which a state lists them decides
 * between two that are true together.
 */
#include "heroes/fsm/HeroDecisions.h"

#include "heroes/hero/AbsHeroController.h"

namespace {

// Standing still: nothing held or requested and alive.
bool Calm(const StateParameterHero& p) {
    // Shared by idle and falling, which differ by ground contact, so both cannot be true at once.
    return !p.isGoLeft && !p.isGoRight && !p.isDie && !p.isJump && !p.isDash && !p.IsAttacking();
}

} // namespace

bool IdleDecision::Decide(StateControllerFsm&) { return Calm(*statePara) && !statePara->isRevive && heroController->IsGround(); }

bool MovingDecision::Decide(StateControllerFsm&) {
    const StateParameterHero& p = *statePara;
    return (p.isGoLeft || p.isGoRight) && !p.isDie && !p.isJump && !p.isDash && !p.IsAttacking();
}

bool DashDecision::Decide(StateControllerFsm&) { return statePara->isDash && !statePara->IsAttackBySkill(); }

// Tests neither dash nor skill, so it makes sense only in a state that already implies the dash.
bool DashAttackDecision::Decide(StateControllerFsm&) { return statePara->isAttackNormal; }

bool JumpingDecision::Decide(StateControllerFsm&) {
    return statePara->isJump && !statePara->isDash && !statePara->IsAttackBySkill();
}

bool AttackNormalDecision::Decide(StateControllerFsm&) {
    return statePara->isAttackNormal && !statePara->IsAttackBySkill() && !statePara->isJump;
}

bool SkillDecision::Decide(StateControllerFsm&) {
    const StateParameterHero& p = *statePara;
    return p.IsAttackBySkill() && !p.isJump && !p.isDash && !p.isAttackNormal;
}

// Reads the health itself and not isDie.
bool DieDecision::Decide(StateControllerFsm&) { return heroController->heroParameter->Hp <= 0; }

bool WinDecision::Decide(StateControllerFsm&) {
    const StateParameterHero& p = *statePara;
    // Held directions and death do not hold the win back.
    return !p.isJump && !p.isDash && !p.IsAttacking() && heroController->IsLevelWon();
}

bool FallingDecision::Decide(StateControllerFsm&) { return Calm(*statePara) && !heroController->IsGround(); }

bool ReviveDecision::Decide(StateControllerFsm&) { return statePara->isRevive; }
