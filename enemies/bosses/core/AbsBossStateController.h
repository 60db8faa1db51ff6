#pragma once

#include "enemies/fsm/AbsEnemyStateController.h"

#include <array>
#include <vector>

class AbsBossController;

// A boss's state machine: the common appear, die and remain states, the boss's idle and hurt
// states and one state per skill. Each boss adds its skill actions (in skill order) and names
// its own state classes; the wiring is the same for all three:
//   idle:    die; hurt; skill 1 .. N
//   skill N: die; idle; hurt   (runs the skill's actions)
//   hurt:    idle; die; skill 1 .. N
class AbsBossStateController : public AbsEnemyStateController {
public:
    static constexpr int kMaxSkills = 6;

    // Skill n (from 1) at index n - 1.
    std::array<engine::Ref<AbsEnemyState>, kMaxSkills> attackStates;
    std::array<std::vector<engine::Ref<AbsEnemyAction>>, kMaxSkills> attackActions;
    std::array<engine::Ref<AbsEnemyDecision>, kMaxSkills> attackDecisions;

    AbsBossController* Boss() const;
    int NumberSkill() const;

    void InitDecision() override;
    void InitAction() override;
    void InitState() override;

protected:
    // The boss's skill actions, each put in attackActions in the order its state runs them.
    virtual void InitSkillActions() = 0;
    // The boss's idle, hurt and skill state classes.
    virtual void AddBossStates() = 0;

    template <typename Action>
    Action& AddSkillAction(int skill);
    template <typename Idle, typename Hurt, typename... Skills>
    void AddStates();
};

template <typename Action>
Action& AbsBossStateController::AddSkillAction(int skill) {
    Action& action = AddPart<Action>();
    attackActions[static_cast<std::size_t>(skill - 1)].emplace_back(&action);
    return action;
}

template <typename Idle, typename Hurt, typename... Skills>
void AbsBossStateController::AddStates() {
    idleState = &object().addComponent<Idle>();
    takeDamagedState = &object().addComponent<Hurt>();
    std::size_t i = 0;
    ((attackStates[i++] = &object().addComponent<Skills>()), ...);
}
