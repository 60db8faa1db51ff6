/*
 * Tests the state machine framework with three states, A to C, whose actions write to a journal.
 * Machine builds the components on one object; a test fills the states' action and transition
 * lists, calls build, enters A with StartState and then drives UpdateState or TransitionToState.
 * The journal shows in which order actions start, act and end, and current() tells where the
 * machine stopped. Lists must be filled before build, because that is when the states take them
 * over.
 */
#include "FsmJournal.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using fsm_test::AnswerDecision;
using fsm_test::Journal;
using fsm_test::JournalAction;
using fsm_test::ListedController;
using fsm_test::ListedState;

// States A, B and C with actions a, b and c; A's table is the case's, B and C have none.
struct TransitionCase {
    const char* name;
    std::vector<std::pair<int, char>> tableOfA;  // decision index -> target state
    std::array<bool, 3> answers;
    std::vector<std::string> journal;
    char finalState;
};

// Lets GoogleTest show the case by name when it fails.
void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }

class Machine {
public:
    // Creates an object, so an engine::Runtime has to exist already. The actions keep a reference
    // to the journal, which must outlive them.
    explicit Machine(Journal& journal) : object_(engine::Object::create("owner")) {
        controller = &object_.addComponent<ListedController>();
        for (int i = 0; i < 3; ++i) decisions[i] = &object_.addComponent<AnswerDecision>();
        const char names[3] = {'a', 'b', 'c'};
        for (int i = 0; i < 3; ++i) {
            actions[i] = &object_.addComponent<JournalAction>(journal, std::string(1, names[i]));
            states[i] = &object_.addComponent<ListedState>();
            states[i]->actionList = {actions[i]};
            controller->states.push_back(states[i]);
        }
        controller->first = states[0];
    }

    // Takes 'A', 'B' or 'C' only; the letter is turned into an array index without a check.
    ListedState& state(char name) { return *states[name - 'A']; }
    // Finds the letter by comparing pointers. '?' means that the current state is none of the
    // three, for instance before the machine was started.
    char current() const {
        for (int i = 0; i < 3; ++i) {
            if (controller->currentState.get() == states[i]) return static_cast<char>('A' + i);
        }
        return '?';
    }
    // Decisions and actions are initialised before the controller, whose Init goes on to the
    // states that use them.
    void build() {
        for (auto* d : decisions) d->Init(*controller);
        for (auto* a : actions) a->Init(*controller);
        controller->Init();
    }

    ListedController* controller = nullptr;
    std::array<AnswerDecision*, 3> decisions{};
    std::array<JournalAction*, 3> actions{};
    std::array<ListedState*, 3> states{};

private:
    engine::Object& object_;
};

class Transitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(Transitions, OneStepRunsActionsThenEveryTransitionInOrder) {
    const auto& c = GetParam();
    Journal journal;
    engine::Runtime runtime;
    Machine m(journal);
    // Turns the rows of the case into pointers. Their order matters, since the transitions are
    // tested in that order.
    for (auto [decision, target] : c.tableOfA) m.state('A').transitionList.push_back({m.decisions[decision], &m.state(target)});
    for (int i = 0; i < 3; ++i) {
        const bool answer = c.answers[i];
        // Copies the answer, because the local variable is gone once this turn of the loop ends.
        m.decisions[i]->answer = [answer] { return answer; };
    }
    m.build();
    m.controller->StartState();
    // Drops the "a.start" written by StartState, so the journal holds just what the one update
    // does.
    journal.clear();

    m.controller->UpdateState();

    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(m.current(), c.finalState);
    // Every row is asked, even after an earlier one fired.
    for (auto [decision, target] : c.tableOfA) EXPECT_GE(m.decisions[decision]->asked, 1);
}

// All rows belong to A, yet they go on being tested after an earlier row has switched away. In
// ThreeFire the machine therefore passes through B and C and back to B within one update, starting
// and ending each state on the way. A row that answers false leads to the remain state and leaves
// an earlier switch in place, as in EarlierFiresLaterHolds.
INSTANTIATE_TEST_SUITE_P(
    Fsm, Transitions,
    ::testing::Values(
        TransitionCase{"NoneFires", {{0, 'B'}, {1, 'C'}}, {false, false, false}, {"a.act"}, 'A'},
        TransitionCase{"OneFires", {{0, 'B'}}, {true, false, false}, {"a.act", "a.end", "b.start"}, 'B'},
        TransitionCase{"TwoFireLastWins",
                       {{0, 'B'}, {1, 'C'}},
                       {true, true, false},
                       {"a.act", "a.end", "b.start", "b.end", "c.start"},
                       'C'},
        TransitionCase{"EarlierFiresLaterHolds", {{0, 'B'}, {1, 'C'}}, {true, false, false}, {"a.act", "a.end", "b.start"}, 'B'},
        TransitionCase{"LaterFiresAlone", {{0, 'B'}, {1, 'C'}}, {false, true, false}, {"a.act", "a.end", "c.start"}, 'C'},
        TransitionCase{"ToTheCurrentStateRestartsIt", {{0, 'A'}}, {true, false, false}, {"a.act", "a.end", "a.start"}, 'A'},
        TransitionCase{"AwayAndBackInOneStep",
                       {{0, 'B'}, {1, 'A'}},
                       {true, true, false},
                       {"a.act", "a.end", "b.start", "b.end", "a.start"},
                       'A'},
        TransitionCase{"ThreeFire",
                       {{0, 'B'}, {1, 'C'}, {2, 'B'}},
                       {true, true, true},
                       {"a.act", "a.end", "b.start", "b.end", "c.start", "c.end", "b.start"},
                       'B'},
        TransitionCase{"EmptyTable", {}, {true, true, true}, {"a.act"}, 'A'}),
    [](const ::testing::TestParamInfo<TransitionCase>& tp) { return std::string(tp.param.name); });

class StateMachine : public ::testing::Test {
protected:
    // The order of these members matters: the machine needs the runtime to create its object and
    // the journal to write to, and it is destroyed before both.
    Journal journal;
    engine::Runtime runtime;
    Machine m{journal};
};

TEST_F(StateMachine, LaterDecisionSeesFlagsChangedByAnEarlierSwitch) {
    bool flag = false;
    // Action b starts when the first row switches to B, which is before the second decision is
    // asked. That one then finds the flag set and moves on to C.
    m.actions[1]->onStart = [&] { flag = true; };
    m.decisions[0]->answer = [] { return true; };
    m.decisions[1]->answer = [&] { return flag; };
    m.state('A').transitionList = {{m.decisions[0], &m.state('B')}, {m.decisions[1], &m.state('C')}};
    m.build();
    m.controller->StartState();

    m.controller->UpdateState();

    EXPECT_EQ(m.current(), 'C');
}

TEST_F(StateMachine, RemainSentinelChangesNothing) {
    m.build();
    m.controller->StartState();
    journal.clear();

    // The remain state and a null pointer are both ignored: A is neither ended nor started again.
    m.controller->TransitionToState(m.controller->remainState.get());
    m.controller->TransitionToState(nullptr);

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(m.current(), 'A');
    EXPECT_TRUE(m.state('A').isStartState);
}

TEST_F(StateMachine, StartStateDoesNotEndTheStateCurrentBefore) {
    m.build();
    m.controller->StartState();
    m.controller->TransitionToState(&m.state('B'));
    journal.clear();

    m.controller->StartState();

    // There is no "b.end": StartState enters A without leaving B, so B still carries its started
    // mark.
    EXPECT_EQ(journal, (Journal{"a.start"}));
    EXPECT_EQ(m.current(), 'A');
    EXPECT_TRUE(m.state('B').isStartState);
}

TEST_F(StateMachine, StateWithoutActionsOnlyTestsItsTransitions) {
    // Without actions A writes neither "a.act" nor "a.end", but its transitions are still tested.
    m.state('A').actionList.clear();
    m.decisions[0]->answer = [] { return true; };
    m.state('A').transitionList = {{m.decisions[0], &m.state('B')}};
    m.build();
    m.controller->StartState();
    journal.clear();

    m.controller->UpdateState();

    EXPECT_EQ(journal, (Journal{"b.start"}));
    EXPECT_EQ(m.current(), 'B');
}

TEST_F(StateMachine, SharedActionStartsAndEndsWithEachStateThatListsIt) {
    // B now lists action c, which C lists too. On the way from B to C the action is ended for one
    // state and started for the other, hence "c.start", "c.end", "c.start".
    m.state('B').actionList = {m.actions[2]};
    m.decisions[0]->answer = [] { return true; };
    m.decisions[1]->answer = [] { return true; };
    m.state('A').transitionList = {{m.decisions[0], &m.state('B')}, {m.decisions[1], &m.state('C')}};
    m.build();
    m.controller->StartState();
    journal.clear();

    m.controller->UpdateState();

    EXPECT_EQ(journal, (Journal{"a.act", "a.end", "c.start", "c.end", "c.start"}));
}

TEST_F(StateMachine, IdleUntilInitialised) {
    m.decisions[0]->answer = [] { return true; };
    m.state('A').transitionList = {{m.decisions[0], &m.state('B')}};
    // Set directly, without Init or StartState, to show that an update does nothing before the
    // controller is initialised even though a state is current.
    m.controller->currentState = &m.state('A');

    m.controller->UpdateState();
    EXPECT_TRUE(journal.empty());

    m.build();
    // Now the controller is ready but the state is not, and the update must hold back again.
    m.state('A').isInit = false;
    m.controller->UpdateState();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(m.current(), 'A');
}

TEST_F(StateMachine, StartAndEndMarkTheRunningState) {
    m.build();
    m.controller->StartState();
    // The mark is set on entry and taken away when the state ends, so it tells which state is
    // running.
    EXPECT_TRUE(m.state('A').isStartState);

    m.controller->TransitionToState(&m.state('B'));

    EXPECT_FALSE(m.state('A').isStartState);
    EXPECT_TRUE(m.state('B').isStartState);
}

TEST_F(StateMachine, FalseBranchIsTheRemainSentinel) {
    m.state('A').transitionList = {{m.decisions[0], &m.state('B')}};
    m.build();
    ASSERT_EQ(m.state('A').transitions.size(), 1u);
    // AddTransition is given just a decision and a target; the branch for a false answer is filled
    // with the remain state, which makes that answer a stay.
    EXPECT_EQ(m.state('A').transitions[0].falseState.get(), m.controller->remainState.get());
    EXPECT_EQ(m.state('A').transitions[0].trueState.get(), &m.state('B'));
}

TEST_F(StateMachine, ActionRemovedFromItsObjectIsSkipped) {
    m.build();
    m.controller->StartState();
    engine::Object::destroy(m.actions[0]);
    // A runtime step passes between the destruction and the update. State A still lists the action
    // but must skip it.
    runtime.step();
    journal.clear();

    m.controller->UpdateState();

    EXPECT_TRUE(journal.empty());
}

} // namespace
