/*
 * Builds the decisions, actions and states of a boss's machine, taking the skill-specific ones
 * from the derived class through InitSkillActions and AddBossStates. Decisions and actions have to
 * exist before the states are initialised, because the states copy those pointers into their
 * transitions and action lists.
 */
#include "enemies/bosses/core/AbsBossStateController.h"

#include "enemies/bosses/core/AbsBossController.h"
#include "enemies/bosses/core/BossDecisions.h"
#include "enemies/bosses/core/DieBossAction.h"
#include "enemies/fsm/EnemyActions.h"
#include "enemies/fsm/EnemyDecisions.h"
#include "enemies/fsm/EnemyStates.h"

namespace {

template <int... N>
void AddSkillDecisions(AbsBossStateController& machine, std::array<engine::Ref<AbsEnemyDecision>, 6>& into,
                       std::integer_sequence<int, N...>) {
    // The skill number is a template argument while the count is known only at run time, so the
    // fold visits all six slots and tests each. With a count of 4, N = 0 to 3 create the decisions
    // for skills 1 to 4, and slots 4 and 5 stay empty.
    const int count = machine.NumberSkill();
    ((N < count ? (into[N] = &machine.object().addComponent<AttackNBossDecision<N + 1>>(), into[N]->Init(machine), 0) : 0), ...);
}

} // namespace

AbsBossController* AbsBossStateController::Boss() const { return dynamic_cast<AbsBossController*>(enemyController); }

int AbsBossStateController::NumberSkill() const {
    const AbsBossController* boss = Boss();
    // An enemy that is no boss has no skills, and a count above kMaxSkills is cut to fit the fixed
    // arrays.
    return boss ? std::min(boss->NumberSkill(), kMaxSkills) : 0;
}

void AbsBossStateController::InitDecision() {
    idleDecision = &AddPart<IdleEnemyDecision>();
    dieDecision = &AddPart<DieEnemyDecision>();
    takedamagedDecision = &AddPart<TakeDamagedEnemyDecision>();
    AddSkillDecisions(*this, attackDecisions, std::make_integer_sequence<int, kMaxSkills>{});
}

void AbsBossStateController::InitAction() {
    idleAction = &AddPart<IdleEnemyAction>();
    appearAction = &AddPart<AppearEnemyAction>();
    takeDamagedAction = &AddPart<TakeDamagedEnemyAction>();
    movingBackwardAction = &AddPart<MovingBackwardEnemyAction>();
    dieAction = &AddPart<DieBossAction>();
    InitSkillActions();
}

void AbsBossStateController::InitState() {
    appearState = &object().addComponent<AppearEnemyState>();
    dieState = &object().addComponent<DieEnemyState>();
    AddBossStates();
    // Every state exists before any is initialised, so each transition can name any state.
    remainState = &object().addComponent<RemainEnemyState>();
    // The idle and hurt pointers are filled by AddBossStates, so this list can only be built after
    // that call.
    std::vector<AbsEnemyState*> all{idleState.get(), appearState.get(), takeDamagedState.get(), dieState.get(),
                                    static_cast<AbsEnemyState*>(remainState.get())};
    for (const auto& s : attackStates) all.push_back(s.get());
    for (AbsEnemyState* state : all) {
        // Unused skill slots are null: the bat fills four of the six.
        if (state) state->Init(*this);
    }
}
