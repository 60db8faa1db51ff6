/*
 * Assembles the hero's state machine and adds its own rules to the base step. The Init methods put
 * decisions, actions and states on the hero's object and keep them in slots; the states are then
 * initialised against those slots. While running, UpdateState lets the base test transitions and
 * act, and settles competing requests in the flags afterwards, while TransitionToState guards the
 * death through a flag that lasts one step.
 */
#include "heroes/fsm/AbsHeroStateController.h"

#include "heroes/fsm/HeroDecisions.h"
#include "heroes/fsm/HeroFightActions.h"
#include "heroes/fsm/HeroMoveActions.h"
#include "heroes/fsm/HeroStates.h"
#include "heroes/hero/AbsHeroController.h"

void AbsHeroStateController::StartState() {
    if (StateFsm* last = currentState.get(); last && last->isStartState) last->EndState();
    if (AbsHeroState* revive = reviveState.get()) EnterFirstState(*revive);
}

void AbsHeroStateController::UpdateState() {
    if (!isInit) return;
    // Cleared before the base step, because the transitions tested inside that step are what set
    // it.
    diedThisStep_ = false;
    StateControllerFsm::UpdateState();
    StateParameterHero& p = *heroController->stateHeroParameter;
    // SkillDecision needs jump, dash and normal attack all clear, so a skill requested during a
    // dash can only be answered on the next step, after this clean-up. In the jumping state isJump
    // is kept, and the skill waits for the jump to end.
    if (!p.IsAttackBySkill()) return;
    p.isAttackNormal = false;
    if (currentState.get() != jumpingState.get()) p.isJump = false;
    p.isDash = false;
}

void AbsHeroStateController::TransitionToState(StateFsm* next) {
    // A null target and the remain state both mean no change, so neither touches the death flag.
    if (!next || next == remainState.get()) return;
    // With health at 0 and a skill requested in the same step, the die state is entered and the
    // later switch to the skill state is dropped here; a switch to the win state still passes.
    if (diedThisStep_ && next != winState.get()) return;
    StateControllerFsm::TransitionToState(next);
    diedThisStep_ = next == dieState.get();
}

// AddPart initialises the part at once, and AbsHeroDecision::Init reads the hero's parameters, so
// heroController must be set before this runs.
void AbsHeroStateController::InitDecision() {
    idleDecision = &AddPart<IdleDecision>();
    movingDecision = &AddPart<MovingDecision>();
    dashDecision = &AddPart<DashDecision>();
    dashAttackDecision = &AddPart<DashAttackDecision>();
    attackNormalDecision = &AddPart<AttackNormalDecision>();
    jumpingDecision = &AddPart<JumpingDecision>();
    dieDecision = &AddPart<DieDecision>();
    winDecision = &AddPart<WinDecision>();
    skillDecision = &AddPart<SkillDecision>();
    fallingDecision = &AddPart<FallingDecision>();
    reviveDecision = &AddPart<ReviveDecision>();
}

// DashAttackHeroAction reads an animation length in its Init, so the hero's aniController must be
// ready by now.
void AbsHeroStateController::InitAction() {
    idleAction = &AddPart<IdleHeroAction>();
    dashAction = &AddPart<DashHeroAction>();
    dashAttackAction = &AddPart<DashAttackHeroAction>();
    jumpingAction = &AddPart<JumpingHeroAction>();
    jumpingAttackAction = &AddPart<JumpingAttackHeroAction>();
    jumpingDashAction = &AddPart<JumpingDashHeroAction>();
    movingAction = &AddPart<MovingHeroAction>();
    moving2Action = &AddPart<MovingHero2Action>();
    movingSkillAction = &AddPart<MovingSkillHeroAction>();
    movingLitterAction = &AddPart<MoveLitterHeroAction>();
    attackAction = &AddPart<AttackHeroAction>();
    dieAction = &AddPart<DieHeroAction>();
    winAction = &AddPart<WinHeroAction>();
    skillAction = &AddPart<SkillHeroAction>();
    fallingAction = &AddPart<FallingHeroAction>();
    fallingWithoutAniAction = &AddPart<FallingWithoutAniHeroAction>();
    reviveAction = &AddPart<ReviveHeroAction>();
}

// Add and To silently skip a null part, so a state initialised while a slot is still empty would
// lose that action or transition without any error. Hence the two passes, and hence decisions and
// actions have to be in place first.
void AbsHeroStateController::InitState() {
    engine::Object& hero = object();
    idleState = &hero.addComponent<IdleHeroState>();
    movingState = &hero.addComponent<MovingHeroState>();
    jumpingState = &hero.addComponent<JumpingHeroState>();
    dashState = &hero.addComponent<DashHeroState>();
    dashAttackState = &hero.addComponent<DashAttackHeroState>();
    remainState = &hero.addComponent<RemainHeroState>();
    attackNormalState = &hero.addComponent<AttackHeroState>();
    dieState = &hero.addComponent<DieHeroState>();
    winState = &hero.addComponent<WinHeroState>();
    skillState = &hero.addComponent<SkillHeroState>();
    fallingState = &hero.addComponent<FallingHeroState>();
    reviveState = &hero.addComponent<ReviveHeroState>();
    // Every state exists before any builds its table.
    for (StateFsm* state : {static_cast<StateFsm*>(idleState.get()), remainState.get(),
                            static_cast<StateFsm*>(movingState.get()), static_cast<StateFsm*>(jumpingState.get()),
                            static_cast<StateFsm*>(dashState.get()), static_cast<StateFsm*>(dashAttackState.get()),
                            static_cast<StateFsm*>(attackNormalState.get()), static_cast<StateFsm*>(dieState.get()),
                            static_cast<StateFsm*>(winState.get()), static_cast<StateFsm*>(skillState.get()),
                            static_cast<StateFsm*>(fallingState.get()), static_cast<StateFsm*>(reviveState.get())})
        state->Init(*this);
}
