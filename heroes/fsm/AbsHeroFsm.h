#pragma once

#include "battle/fsm/ActionFsm.h"
#include "battle/fsm/DecisionFsm.h"
#include "battle/fsm/StateFsm.h"

class AbsHeroController;
class AbsHeroStateController;
class AbsSkillButtonManager;
class StateParameterHero;

// Base of the hero's actions. The action classes are the seam of the ranged hero: its
// machine (a subclass of AbsHeroStateController) puts subclasses of AttackHeroAction and
// SkillHeroAction in the controller's slots before the states are built.
class AbsHeroAction : public ActionFsm {
public:
    AbsHeroController* heroController = nullptr;
    AbsHeroStateController* stateController = nullptr;

    void Init(StateControllerFsm& controller) override;

protected:
    AbsHeroController& hero() const { return *heroController; }
    StateParameterHero& flags() const;
    // The battle's controls; null outside a battle scene (the locks then do nothing).
    AbsSkillButtonManager* buttons() const;
};

// Base of the hero's questions: they read the hero's flags.
class AbsHeroDecision : public DecisionFsm {
public:
    AbsHeroController* heroController = nullptr;
    AbsHeroStateController* stateController = nullptr;
    StateParameterHero* statePara = nullptr;

    void Init(StateControllerFsm& controller) override;
};

// Base of the hero's states. Transitions are tested in list order, the last true one wins
// (after a switch into the die state the controller lets only the win follow in that step).
class AbsHeroState : public StateFsm {
public:
    AbsHeroController* heroController = nullptr;
    AbsHeroStateController* heroStateController = nullptr;

    void Init(StateControllerFsm& controller) override;

protected:
    AbsHeroStateController& c() const { return *heroStateController; }
    // A missing action or transition end (a slot the machine leaves empty) is skipped.
    void Add(ActionFsm* action);
    void To(DecisionFsm* decision, StateFsm* target);
};
