#pragma once

#include "battle/fsm/StateControllerFsm.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class AbsHeroAction;
class AbsHeroController;
class AbsHeroDecision;
class AbsHeroState;

// The hero's state machine, stepped once per physics step by its hero. Every state, action
// and decision is a component of the hero's object, made once at InitFirst.
//
// The ranged hero's machine derives from this and overrides InitAction: it calls the base,
// then replaces attackAction and skillAction by its own subclasses and fills
// attackMoveBackAction (run by the attack state in place of the forward creep) and
// skillMoveBackAction (run by the skill state after the skill's move).
class AbsHeroStateController : public StateControllerFsm {
public:
    AbsHeroController* heroController = nullptr;

    engine::Ref<AbsHeroState> idleState, movingState, jumpingState, dashState, dashAttackState, attackNormalState,
        dieState, winState, skillState, fallingState, reviveState;
    engine::Ref<AbsHeroDecision> idleDecision, movingDecision, dashDecision, dashAttackDecision, jumpingDecision,
        attackNormalDecision, skillDecision, dieDecision, winDecision, fallingDecision, reviveDecision;
    engine::Ref<AbsHeroAction> idleAction, movingAction, moving2Action, movingSkillAction, movingLitterAction,
        jumpingAction, jumpingAttackAction, jumpingDashAction, dashAction, dashAttackAction, attackAction,
        dieAction, winAction, skillAction, fallingAction, fallingWithoutAniAction, reviveAction;
    engine::Ref<AbsHeroAction> attackMoveBackAction, skillMoveBackAction;

    // Starts in the revive state: the battle opens with the hero's appearance. A state left
    // running is ended first.
    void StartState() override;
    // One step, then the skill rule: a requested skill clears a pending attack and dash and,
    // outside the jumping state, a jump.
    void UpdateState() override;

    // Once the die state is entered, only the win may still follow in the same step: a skill
    // cast at 0 health would leave the hero alive at 0 with no way to die, while a won level
    // passes through the death and ends in the win pose.
    void TransitionToState(StateFsm* next) override;

    void InitDecision() override;
    void InitAction() override;
    void InitState() override;

    // Adds the part as a component of the hero and initialises it with this controller.
    template <typename T>
    T& AddPart();

private:
    bool diedThisStep_ = false;
};

template <typename T>
T& AbsHeroStateController::AddPart() {
    T& part = object().template addComponent<T>();
    part.Init(*this);
    return part;
}
