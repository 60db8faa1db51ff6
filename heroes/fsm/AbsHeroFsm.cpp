/*
 * Binds the hero's actions, decisions and states to their machine and hero when Init runs. The
 * static casts rely on the controller being an AbsHeroStateController whose heroController is
 * already set.
 */
#include "heroes/fsm/AbsHeroFsm.h"

#include "heroes/fsm/AbsHeroStateController.h"
#include "heroes/hero/AbsHeroController.h"

void AbsHeroAction::Init(StateControllerFsm& controller) {
    ActionFsm::Init(controller);
    stateController = static_cast<AbsHeroStateController*>(&controller);
    heroController = stateController->heroController;
    isInit = true;
}

StateParameterHero& AbsHeroAction::flags() const { return *heroController->stateHeroParameter; }

AbsSkillButtonManager* AbsHeroAction::buttons() const { return heroController->Buttons(); }

void AbsHeroDecision::Init(StateControllerFsm& controller) {
    DecisionFsm::Init(controller);
    stateController = static_cast<AbsHeroStateController*>(&controller);
    heroController = stateController->heroController;
    // Cached once, so the hero's parameter object must exist before the decisions are made and
    // must not be replaced afterwards.
    statePara = heroController->stateHeroParameter.get();
    isInit = true;
}

void AbsHeroState::Init(StateControllerFsm& controller) {
    // Unlike the actions and decisions, a state sets its pointers before the base Init runs.
    heroStateController = static_cast<AbsHeroStateController*>(&controller);
    heroController = heroStateController->heroController;
    StateFsm::Init(controller);
}

void AbsHeroState::Add(ActionFsm* action) {
    if (action) actions.emplace_back(action);
}

void AbsHeroState::To(DecisionFsm* decision, StateFsm* target) {
    if (decision && target) AddTransition(*decision, *target);
}
