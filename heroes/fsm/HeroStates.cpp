/*
 * Wires the hero's state machine: each state registers the actions that run while it is active and
 * pairs of a decision and the state it leads to. The action, decision and state objects belong to
 * the controller reached through c(), so they must exist before these methods run. What a state
 * leaves out matters as much as what it lists, since a missing pair means that the hero cannot go
 * there directly. The falling and skill states also hold a skill button lock from StartState to
 * EndState.
 */
#include "heroes/fsm/HeroStates.h"

#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "heroes/fsm/AbsHeroStateController.h"
#include "heroes/fsm/HeroDecisions.h"
#include "heroes/hero/AbsHeroController.h"

namespace {

// A hero without buttons is accepted and nothing is locked. Each call with true needs a matching
// call with false.
void LockSkills(AbsHeroController& hero, bool state) {
    if (AbsSkillButtonManager* buttons = hero.Buttons()) buttons->IgnoreSkill(state);
}

} // namespace


void IdleHeroState::InitAction() { Add(c().idleAction.get()); }
void IdleHeroState::InitTransition() {
    To(c().movingDecision.get(), c().movingState.get());
    To(c().attackNormalDecision.get(), c().attackNormalState.get());
    To(c().jumpingDecision.get(), c().jumpingState.get());
    To(c().dashDecision.get(), c().dashState.get());
    To(c().dieDecision.get(), c().dieState.get());
    To(c().winDecision.get(), c().winState.get());
    To(c().skillDecision.get(), c().skillState.get());
}

void MovingHeroState::InitAction() { Add(c().movingAction.get()); }
void MovingHeroState::InitTransition() {
    To(c().idleDecision.get(), c().idleState.get());
    To(c().attackNormalDecision.get(), c().attackNormalState.get());
    To(c().dashDecision.get(), c().dashState.get());
    To(c().jumpingDecision.get(), c().jumpingState.get());
    To(c().dieDecision.get(), c().dieState.get());
    To(c().winDecision.get(), c().winState.get());
    To(c().skillDecision.get(), c().skillState.get());
}

void AttackHeroState::InitAction() {
    Add(c().attackAction.get());
    // A hero that has a move-back action uses it in place of the small forward creep; the two are
    // never registered together.
    Add(c().attackMoveBackAction ? c().attackMoveBackAction.get() : c().movingLitterAction.get());
}
// There is no pair leading back to the attack itself, because further combo hits are queued inside
// the attack action.
void AttackHeroState::InitTransition() {
    To(c().idleDecision.get(), c().idleState.get());
    To(c().movingDecision.get(), c().movingState.get());
    To(c().dashDecision.get(), c().dashState.get());
    To(c().jumpingDecision.get(), c().jumpingState.get());
    To(c().dieDecision.get(), c().dieState.get());
    To(c().winDecision.get(), c().winState.get());
    To(c().skillDecision.get(), c().skillState.get());
}

void DashHeroState::InitAction() { Add(c().dashAction.get()); }
void DashHeroState::InitTransition() {
    To(c().idleDecision.get(), c().idleState.get());
    To(c().movingDecision.get(), c().movingState.get());
    // An attack out of a dash goes to the dash attack and not to the normal combo. Jumping is not
    // reachable from here.
    To(c().dashAttackDecision.get(), c().dashAttackState.get());
    To(c().dieDecision.get(), c().dieState.get());
    To(c().winDecision.get(), c().winState.get());
    To(c().skillDecision.get(), c().skillState.get());
}

void DashAttackHeroState::InitAction() { Add(c().dashAttackAction.get()); }
void DashAttackHeroState::InitTransition() {
    To(c().idleDecision.get(), c().idleState.get());
    To(c().movingDecision.get(), c().movingState.get());
    To(c().dieDecision.get(), c().dieState.get());
    To(c().winDecision.get(), c().winState.get());
    To(c().skillDecision.get(), c().skillState.get());
}

// Air dash and air attack are actions beside the jump, not states of their own, so the jump keeps
// its velocity and landing check while they run.
void JumpingHeroState::InitAction() {
    Add(c().jumpingAction.get());
    Add(c().jumpingDashAction.get());
    Add(c().jumpingAttackAction.get());
    Add(c().moving2Action.get());
}
void JumpingHeroState::InitTransition() {
    To(c().idleDecision.get(), c().idleState.get());
    To(c().movingDecision.get(), c().movingState.get());
    To(c().dieDecision.get(), c().dieState.get());
    To(c().winDecision.get(), c().winState.get());
    To(c().skillDecision.get(), c().skillState.get());
}

void FallingHeroState::InitAction() { Add(c().fallingAction.get()); }
// Only the skill state leads here, and the exits are standing and walking, so a falling hero must
// land or move before anything else can start.
void FallingHeroState::InitTransition() {
    To(c().idleDecision.get(), c().idleState.get());
    To(c().movingDecision.get(), c().movingState.get());
}
void FallingHeroState::StartState() {
    AbsHeroState::StartState();
    LockSkills(*heroController, true);
}
void FallingHeroState::EndState() {
    AbsHeroState::EndState();
    LockSkills(*heroController, false);
}

void SkillHeroState::InitAction() {
    Add(c().skillAction.get());
    Add(c().movingSkillAction.get());
    Add(c().skillMoveBackAction.get());
}
// Dying is not among the exits; the skill action keeps the hero immortal while it runs. The
// falling exit serves a skill that ends above the ground.
void SkillHeroState::InitTransition() {
    To(c().idleDecision.get(), c().idleState.get());
    To(c().winDecision.get(), c().winState.get());
    To(c().fallingDecision.get(), c().fallingState.get());
    To(c().movingDecision.get(), c().movingState.get());
}
void SkillHeroState::StartState() {
    AbsHeroState::StartState();
    LockSkills(*heroController, true);
}
void SkillHeroState::EndState() {
    AbsHeroState::EndState();
    LockSkills(*heroController, false);
}

void DieHeroState::InitAction() {
    Add(c().dieAction.get());
    // Lets a hero killed in the air drop to the ground without replacing the die animation.
    Add(c().fallingWithoutAniAction.get());
}
// Reviving is the single way out of death.
void DieHeroState::InitTransition() { To(c().reviveDecision.get(), c().reviveState.get()); }
void DieHeroState::StartState() {
    AbsHeroState::StartState();
    // Set on entry, so the flag holds however the state was reached.
    heroController->stateHeroParameter->isDie = true;
}

void ReviveHeroState::InitAction() { Add(c().reviveAction.get()); }
// The appearance leads only to standing, so moves, attacks and skills have to wait until the hero
// is idle.
void ReviveHeroState::InitTransition() { To(c().idleDecision.get(), c().idleState.get()); }

// Winning registers an action but no transition.
void WinHeroState::InitAction() { Add(c().winAction.get()); }

