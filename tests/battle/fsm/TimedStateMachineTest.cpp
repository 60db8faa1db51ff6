/*
 * Tests FSM, a state machine driven by time, using a small set of phases. States are added with
 * Add and described by chained calls: Expires for a duration, GoesTo for the next state, Calls,
 * OnEnter and OnLeave for callbacks. After SetCurrentState, Process is given the absolute time,
 * from which the machine works out state time and progress, runs the callbacks and switches on
 * expiry. The Progress table checks these numbers step by step; the TimedMachine tests cover
 * errors, snapshots, log lines and callbacks that act on the machine.
 */
#include "battle/fsm/FSM.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Phase { FadeOut, Attack, FadeIn, End };

// The machine uses this function to name states in its log lines, which
// DebugHandlerReceivesEveryChange compares word for word.
std::string to_string(Phase p) {
    switch (p) {
    case Phase::FadeOut: return "FadeOut";
    case Phase::Attack: return "Attack";
    case Phase::FadeIn: return "FadeIn";
    case Phase::End: return "End";
    }
    return "?";
}

void PrintTo(Phase p, std::ostream* os) { *os << to_string(p); }

struct Step {
    float time;
    float progress;   // reported to the step callback
    Phase stateAfter; // current once the step is over
};

struct ProgressCase {
    const char* name;
    std::optional<float> duration;
    std::vector<Step> steps;
};

void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class Progress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(Progress, ReportsProgressAndSwitchesOnExpiry) {
    const auto& c = GetParam();
    FSM<Phase> fsm("boss");
    std::vector<float> seen;
    auto& attack = fsm.Add(Phase::Attack).GoesTo(Phase::FadeIn).Calls([&](const FsmStateData<Phase>& d) {
        seen.push_back(d.StateProgress);
    });
    // A case without a duration never calls Expires, which is different from giving it zero: the
    // state then stays for good with a progress of 0.
    if (c.duration) attack.Expires(*c.duration);
    fsm.Add(Phase::FadeIn);
    fsm.SetCurrentState(Phase::Attack);

    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const std::size_t before = seen.size();
        fsm.Process(c.steps[i].time);
        // Progress is compared only when the Attack callback ran during this step; FadeIn has no
        // callback to report any.
        if (seen.size() > before) {
            EXPECT_NEAR(seen.back(), c.steps[i].progress, 1e-5f) << "step " << i;
        }
        EXPECT_EQ(fsm.CurrentState(), c.steps[i].stateAfter) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fsm, Progress,
    ::testing::Values(
        ProgressCase{"HalfSecond",
                     0.5f,
                     {{0.f, 0.f, Phase::Attack}, {0.2f, 0.4f, Phase::Attack}, {0.4f, 0.8f, Phase::Attack},
                      {0.6f, 1.f, Phase::FadeIn}}},
        ProgressCase{"NoDurationNeverSwitches",
                     std::nullopt,
                     {{0.f, 0.f, Phase::Attack}, {5.f, 0.f, Phase::Attack}, {500.f, 0.f, Phase::Attack}}},
        ProgressCase{"StartFixedByFirstStepNotByEntry",
                     1.f,
                     {{10.f, 0.f, Phase::Attack}, {10.5f, 0.5f, Phase::Attack}, {11.f, 1.f, Phase::FadeIn}}},
        ProgressCase{"ZeroDurationEndsAtItsFirstStep", 0.f, {{3.f, 1.f, Phase::FadeIn}}},
        ProgressCase{"NegativeDurationNeverExpires", -1.f, {{0.f, 0.f, Phase::Attack}, {4.f, 0.f, Phase::Attack}}}),
    [](const ::testing::TestParamInfo<ProgressCase>& tp) { return std::string(tp.param.name); });

class TimedMachine : public ::testing::Test {
protected:
    FSM<Phase> fsm{"worm"};
    std::vector<std::string> journal;

    // Adds a state that logs its entering and leaving, and returns it so that tests can chain
    // further settings.
    FsmStateBehaviour<Phase>& addJournaled(Phase p) {
        return fsm.Add(p)
            .OnEnter([this, p] { journal.push_back("enter " + to_string(p)); })
            .OnLeave([this, p] { journal.push_back("leave " + to_string(p)); });
    }
};

TEST_F(TimedMachine, NextStateTimeCountsFromTheSwitchingStep) {
    fsm.Add(Phase::Attack).Expires(0.5f).GoesTo(Phase::FadeIn);
    float fadeInTime = -1.f;
    fsm.Add(Phase::FadeIn).Calls([&](const FsmStateData<Phase>& d) { fadeInTime = d.StateTime; });
    fsm.SetCurrentState(Phase::Attack);
    fsm.Process(0.f);
    // Expires Attack at 0.6. FadeIn counts from this step and not from its own first one, so at
    // 0.7 its state time is 0.1.
    fsm.Process(0.6f);

    fsm.Process(0.7f);

    EXPECT_NEAR(fadeInTime, 0.1f, 1e-5f);
}

TEST_F(TimedMachine, StepDataDescribesTheStep) {
    std::optional<FsmStateData<Phase>> data;
    fsm.Add(Phase::Attack).Expires(2.f).Calls([&](const FsmStateData<Phase>& d) { data = d; });
    fsm.SetCurrentState(Phase::Attack);
    fsm.Process(1.f);
    // The first step at 1 started the clock, so at 2 the state is 1 old, half of its 2 seconds.
    fsm.Process(2.f);

    ASSERT_TRUE(data);
    EXPECT_EQ(data->Machine, &fsm);
    EXPECT_EQ(data->State, Phase::Attack);
    EXPECT_FLOAT_EQ(data->StateTime, 1.f);
    EXPECT_FLOAT_EQ(data->AbsoluteTime, 2.f);
    EXPECT_FLOAT_EQ(data->StateProgress, 0.5f);
}

TEST_F(TimedMachine, ProcessBeforeAStartingStateThrowsWithTheName) {
    fsm.Add(Phase::Attack);
    try {
        fsm.Process(0.f);
        FAIL() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "[FSM worm] : Can't call 'Process' before setting the starting state.");
    }
}

TEST_F(TimedMachine, NextWithoutSelectorThrowsAndStays) {
    addJournaled(Phase::Attack);
    fsm.SetCurrentState(Phase::Attack);
    journal.clear();
    try {
        fsm.Next();
        FAIL() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "[FSM worm] : Can't call 'Next' on current behaviour.");
    }
    // The error comes before the leave callback, so a failed Next changes nothing.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(fsm.CurrentState(), Phase::Attack);
}

TEST_F(TimedMachine, NextBeforeAnyStateThrows) { EXPECT_THROW(fsm.Next(), InvalidOperationError); }

TEST_F(TimedMachine, NextFollowsTheSelector) {
    addJournaled(Phase::FadeOut).GoesTo([] { return Phase::End; });
    addJournaled(Phase::End);
    fsm.SetCurrentState(Phase::FadeOut);
    journal.clear();

    // Step data made by hand from a machine pointer passes Next on to that machine, as a callback
    // would use it.
    FsmStateData<Phase>{&fsm}.Next();

    EXPECT_EQ(fsm.CurrentState(), Phase::End);
    EXPECT_EQ(journal, (std::vector<std::string>{"leave FadeOut", "enter End"}));
}

TEST_F(TimedMachine, UnknownStateThrowsAndLeavesTheMachineAsItWas) {
    addJournaled(Phase::Attack).Expires(1.f).GoesTo(Phase::FadeIn);
    addJournaled(Phase::FadeIn);
    fsm.SetCurrentState(Phase::Attack);
    fsm.Process(0.f);
    journal.clear();

    EXPECT_THROW(fsm.SetCurrentState(Phase::End), std::out_of_range);

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(fsm.CurrentState(), Phase::Attack);
    // The failed switch must not touch the clock either: the state still counts from 0 and expires
    // at 1 as planned.
    EXPECT_FLOAT_EQ(fsm.SaveSnapshot().StateAge, 0.f);
    fsm.Process(1.f);
    EXPECT_EQ(fsm.CurrentState(), Phase::FadeIn);
}

TEST_F(TimedMachine, ExpiryIntoAnUnknownStateThrowsAndStays) {
    addJournaled(Phase::Attack).Expires(1.f).GoesTo(Phase::End);
    fsm.SetCurrentState(Phase::Attack);
    fsm.Process(0.f);
    journal.clear();

    EXPECT_THROW(fsm.Process(1.f), std::out_of_range);

    // The target is looked up before Attack is left, so the expiry fails without a leave callback.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(fsm.CurrentState(), Phase::Attack);
}

TEST_F(TimedMachine, AddingAStateTwiceThrows) {
    fsm.Add(Phase::Attack);
    EXPECT_THROW(fsm.Add(Phase::Attack), std::invalid_argument);
    EXPECT_EQ(fsm.Count(), 1u);
}

TEST_F(TimedMachine, ClearStateKeepsTheCurrentBehavioursLeave) {
    addJournaled(Phase::Attack);
    fsm.SetCurrentState(Phase::Attack);
    fsm.ClearState();
    EXPECT_EQ(fsm.Count(), 0u);
    addJournaled(Phase::FadeOut);
    journal.clear();

    fsm.SetCurrentState(Phase::FadeOut);

    // ClearState drops the registered states, but the machine keeps the behaviour it is in, and
    // the next switch still runs its leave callback.
    EXPECT_EQ(journal, (std::vector<std::string>{"leave Attack", "enter FadeOut"}));
}

TEST_F(TimedMachine, SettingTheCurrentStateLeavesEntersAndRestartsItsClock) {
    addJournaled(Phase::Attack).Expires(1.f).GoesTo(Phase::FadeIn);
    fsm.Add(Phase::FadeIn);
    fsm.SetCurrentState(Phase::Attack);
    fsm.Process(0.f);
    journal.clear();

    fsm.SetCurrentState(Phase::Attack);
    // The first step after the restart, so the clock counts from 0.8. At 1.2 the state is 0.4 old;
    // without the restart it would have expired. At 1.9 it is 1.1 old and moves on.
    fsm.Process(0.8f);
    fsm.Process(1.2f);

    EXPECT_EQ(journal, (std::vector<std::string>{"leave Attack", "enter Attack"}));
    EXPECT_EQ(fsm.CurrentState(), Phase::Attack);
    fsm.Process(1.9f);
    EXPECT_EQ(fsm.CurrentState(), Phase::FadeIn);
}

TEST_F(TimedMachine, SnapshotRestoreReentersThenSetsTheAge) {
    addJournaled(Phase::Attack).Expires(1.f).GoesTo(Phase::FadeIn);
    addJournaled(Phase::FadeIn);
    fsm.SetCurrentState(Phase::Attack);
    fsm.Process(2.f);
    const auto snapshot = fsm.SaveSnapshot();
    fsm.SetCurrentState(Phase::FadeIn);
    journal.clear();

    fsm.RestoreSnapshot(snapshot);

    EXPECT_EQ(journal, (std::vector<std::string>{"leave FadeIn", "enter Attack"}));
    // Despite its name the value is the time of the step that started the state, here 2, and not
    // the time spent in it. It has to be set after the state is entered again; otherwise the step
    // at 3 would start a new clock and Attack would not expire there.
    EXPECT_FLOAT_EQ(fsm.SaveSnapshot().StateAge, 2.f);
    fsm.Process(3.f);
    EXPECT_EQ(fsm.CurrentState(), Phase::FadeIn);
}

TEST_F(TimedMachine, DebugHandlerReceivesEveryChange) {
    std::vector<std::string> lines;
    fsm.DebugLogHandler = [&](std::string_view line) { lines.emplace_back(line); };
    fsm.Add(Phase::FadeOut);
    fsm.Add(Phase::Attack);
    fsm.SetCurrentState(Phase::FadeOut);
    fsm.SetCurrentState(Phase::Attack);

    // The first line comes from setting the starting state, which counts as a change too.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "[FSM worm] : Changing state from FadeOut to Attack");
}

TEST_F(TimedMachine, CallbackSwitchingOnTheExpiringStepMovesOnFromTheNewState) {
    fsm.Add(Phase::Attack).Expires(1.f).GoesTo(Phase::FadeIn).Calls([this](const FsmStateData<Phase>& d) {
        // Callbacks run before the expiry switch. This one moves the machine to FadeOut, and the
        // expiry then follows the new state's GoesTo, ending in End and not in FadeIn.
        if (d.StateProgress >= 1.f) fsm.SetCurrentState(Phase::FadeOut);
    });
    fsm.Add(Phase::FadeOut).GoesTo(Phase::End);
    fsm.Add(Phase::FadeIn);
    fsm.Add(Phase::End);
    fsm.SetCurrentState(Phase::Attack);
    fsm.Process(0.f);

    fsm.Process(1.f);

    EXPECT_EQ(fsm.CurrentState(), Phase::End);
}

TEST_F(TimedMachine, AddingToARunningCallbackListThrows) {
    auto& attack = fsm.Add(Phase::Attack);
    // Registers a callback from inside the same list while it is being run; the error travels out
    // through Process.
    attack.Calls([&](const FsmStateData<Phase>&) { attack.Calls([](const FsmStateData<Phase>&) {}); });
    fsm.SetCurrentState(Phase::Attack);

    EXPECT_THROW(fsm.Process(0.f), InvalidOperationError);

    // The list is usable again once the failed run is over.
    EXPECT_NO_THROW(attack.OnEnter([] {}));
}

TEST_F(TimedMachine, StatesWithoutToStringReadAsNumbers) {
    // Neither value is 0, so the "from 0" in the expected line can only be the default value held
    // before a state was set.
    enum class Bare { A = 4, B = 7 };
    FSM<Bare> bare("n");
    std::string line;
    bare.DebugLogHandler = [&](std::string_view l) { line = l; };
    bare.Add(Bare::A);
    bare.SetCurrentState(Bare::A);
    EXPECT_EQ(line, "[FSM n] : Changing state from 0 to 4");
}

} // namespace
