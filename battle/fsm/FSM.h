#pragma once

#include "battle/fsm/FsmError.h"
#include "battle/fsm/FsmStateBehaviour.h"
#include "battle/fsm/FsmStateData.h"
#include "battle/fsm/FsmStateText.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// A state machine on a clock its owner passes in (the seconds since a boss attack began,
// say): a state may last a fixed time and then move on to a chosen successor. Misuse throws
// (InvalidOperationError; std::invalid_argument for a state added twice, std::out_of_range
// for one never added), and a throwing call leaves the machine as it was.
template <typename T>
class FSM final {
public:
    using Behaviour = FsmStateBehaviour<T>;

    explicit FSM(std::string name) : m_FsmName(std::move(name)) {}
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    // Receives "[FSM name] : Changing state from A to B" on every change; none by default.
    std::function<void(std::string_view)> DebugLogHandler;

    Behaviour& Add(T state) {
        if (m_StateBehaviours.count(state) != 0) {
            throw std::invalid_argument(prefix() + "State " + fsmStateText(state) + " was already added.");
        }
        auto behaviour = std::make_shared<Behaviour>(state);
        Behaviour& ref = *behaviour;
        m_StateBehaviours.emplace(state, std::move(behaviour));
        return ref;
    }

    // Forgets every registered state but not the current one: the next change still runs
    // the leave callbacks of the state that was current before.
    void ClearState() { m_StateBehaviours.clear(); }
    std::size_t Count() const { return m_StateBehaviours.size(); }

    T CurrentState() const { return m_CurrentState; }

    // Leaves the current state and enters `state`, even when it is the current one.
    void SetCurrentState(T state) {
        auto found = m_StateBehaviours.find(state);
        if (found == m_StateBehaviours.end()) {
            throw std::out_of_range(prefix() + "State " + fsmStateText(state) + " was never added.");
        }
        std::shared_ptr<Behaviour> next = found->second;
        if (DebugLogHandler) {
            DebugLogHandler(prefix() + "Changing state from " + fsmStateText(m_CurrentState) + " to " +
                            fsmStateText(state));
        }
        // Kept alive here: a leave callback may clear the table.
        if (std::shared_ptr<Behaviour> old = m_CurrentStateBehaviour) old->TriggerLeave();
        m_StateAge = -1.f;
        m_CurrentStateBehaviour = next;
        m_CurrentState = state;
        next->TriggerEnter();
    }

    // One step at clock `time`. The first step in a state fixes the state's start.
    void Process(float time) {
        std::shared_ptr<Behaviour> behaviour = m_CurrentStateBehaviour;
        if (!behaviour) throw InvalidOperationError(prefix() + "Can't call 'Process' before setting the starting state.");
        if (m_StateAge < 0.f) m_StateAge = time;

        const float stateTime = time - m_StateAge;
        const float progress = progressOf(*behaviour, stateTime);
        FsmStateData<T> data{this, behaviour.get(), m_CurrentState, stateTime, time, progress};
        behaviour->Trigger(data);

        // The successor of the behaviour current after the callbacks, which may have changed it.
        std::shared_ptr<Behaviour> after = m_CurrentStateBehaviour;
        if (progress >= 1.f && after && after->NextStateSelector) {
            SetCurrentState(after->NextStateSelector());
            m_StateAge = time;
        }
    }

    void Next() {
        std::shared_ptr<Behaviour> behaviour = m_CurrentStateBehaviour;
        if (!behaviour || !behaviour->NextStateSelector) {
            throw InvalidOperationError(prefix() + "Can't call 'Next' on current behaviour.");
        }
        SetCurrentState(behaviour->NextStateSelector());
    }

    FsmSnapshot<T> SaveSnapshot() const { return {m_CurrentState, m_StateAge}; }
    void RestoreSnapshot(const FsmSnapshot<T>& snapshot) {
        SetCurrentState(snapshot.CurrentState);
        m_StateAge = snapshot.StateAge;
    }

private:
    std::string prefix() const { return "[FSM " + m_FsmName + "] : "; }

    static float progressOf(const Behaviour& behaviour, float stateTime) {
        if (!behaviour.Duration) return 0.f;
        const float duration = *behaviour.Duration;
        // A state of no length is over at its first step (0 / 0 would read as never).
        if (duration == 0.f) return 1.f;
        return std::clamp(stateTime / duration, 0.f, 1.f);
    }

    std::map<T, std::shared_ptr<Behaviour>> m_StateBehaviours;
    T m_CurrentState{};
    std::shared_ptr<Behaviour> m_CurrentStateBehaviour;
    float m_StateAge = -1.f;
    std::string m_FsmName;
};

template <typename T>
void FsmStateData<T>::Next() const {
    if (Machine) Machine->Next();
}
