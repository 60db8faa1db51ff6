#pragma once

#include "battle/fsm/ActionFsm.h"
#include "battle/fsm/DecisionFsm.h"
#include "battle/fsm/StateControllerFsm.h"
#include "battle/fsm/StateFsm.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A small machine family for the framework's tests: actions write "<name>.start", ".end" and
// ".act" into a journal; decisions answer from a function; states take their lists as data.
namespace fsm_test {

using Journal = std::vector<std::string>;

class JournalAction final : public ActionFsm {
public:
    JournalAction(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    std::function<void()> onStart;

    void StartAction(StateControllerFsm&) override {
        journal_.push_back(name_ + ".start");
        if (onStart) onStart();
    }
    void EndAction(StateControllerFsm&) override { journal_.push_back(name_ + ".end"); }
    void Act(StateControllerFsm&) override { journal_.push_back(name_ + ".act"); }

private:
    Journal& journal_;
    std::string name_;
};

class AnswerDecision final : public DecisionFsm {
public:
    std::function<bool()> answer;
    int asked = 0;
    bool Decide(StateControllerFsm&) override {
        ++asked;
        return answer && answer();
    }
};

class ListedState final : public StateFsm {
public:
    std::vector<ActionFsm*> actionList;
    std::vector<std::pair<DecisionFsm*, StateFsm*>> transitionList;

    void InitAction() override {
        for (ActionFsm* a : actionList) actions.emplace_back(a);
    }
    void InitTransition() override {
        for (auto& [decision, target] : transitionList) AddTransition(*decision, *target);
    }
};

// The owner fills the lists of its states before Init, as a family controller's InitState
// would; the first state is the one StartState enters.
class ListedController final : public StateControllerFsm {
public:
    std::vector<ListedState*> states;
    ListedState* first = nullptr;

    void InitState() override {
        remainState = &object().addComponent<ListedState>();
        remainState->Init(*this);
        for (ListedState* s : states) s->Init(*this);
    }
    void StartState() override { EnterFirstState(*first); }
};

} // namespace fsm_test
