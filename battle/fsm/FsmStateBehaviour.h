/*
 * Holds the settings and callbacks of a single state, while the machine that owns it decides when
 * to trigger them. Callbacks of each kind run in the order they were added. A list refuses
 * additions while it is running, but the other two lists stay open to them.
 */
#pragma once

#include "battle/fsm/FsmError.h"
#include "battle/fsm/FsmStateData.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// One state of a timed machine: how long it lasts, where it goes next and what runs on
// entering, on leaving and at every step. Configuring calls return the behaviour so they
// chain: fsm.Add(S::Attack).Expires(0.5f).GoesTo(S::FadeIn).Calls(step).
template <typename T>
class FsmStateBehaviour final {
public:
    using StepCallback = std::function<void(const FsmStateData<T>&)>;
    using Callback = std::function<void()>;
    using Selector = std::function<T()>;

    explicit FsmStateBehaviour(T state) : State(state) {}
    FsmStateBehaviour(const FsmStateBehaviour&) = delete;
    FsmStateBehaviour& operator=(const FsmStateBehaviour&) = delete;

    T State;
    // Left empty, the state's progress stays 0 and it never expires by itself; 0 ends it at its
    // first step.
    std::optional<float> Duration;
    // Shared by both GoesTo overloads, so the later call wins. When empty, an expired state simply
    // stays current.
    Selector NextStateSelector;

    FsmStateBehaviour& OnEnter(Callback callback) { return append(m_EnterCallbacks, std::move(callback)); }
    FsmStateBehaviour& OnLeave(Callback callback) { return append(m_LeaveCallbacks, std::move(callback)); }
    FsmStateBehaviour& Calls(StepCallback callback) { return append(m_ProcessCallbacks, std::move(callback)); }
    FsmStateBehaviour& Expires(float seconds) {
        Duration = seconds;
        return *this;
    }
    FsmStateBehaviour& GoesTo(T state) {
        NextStateSelector = [state] { return state; };
        return *this;
    }
    FsmStateBehaviour& GoesTo(Selector selector) {
        NextStateSelector = std::move(selector);
        return *this;
    }

    void Trigger(const FsmStateData<T>& data) { run(m_ProcessCallbacks, data); }
    void TriggerEnter() { run(m_EnterCallbacks); }
    void TriggerLeave() { run(m_LeaveCallbacks); }

private:
    template <typename F>
    struct CallbackList {
        std::vector<F> items;
        // A count rather than a flag, because a callback may trigger the same list again, as when
        // an enter callback re-enters its own state.
        int running = 0;
    };

    template <typename F>
    FsmStateBehaviour& append(CallbackList<F>& list, F callback) {
        // Growing a list while it runs would move the very callback that is running.
        if (list.running > 0) throw InvalidOperationError("[FSM] : Can't add to a callback list while it runs.");
        // Empty callbacks are dropped here, since calling an empty std::function would throw.
        if (callback) list.items.push_back(std::move(callback));
        return *this;
    }

    template <typename F, typename... Args>
    static void run(CallbackList<F>& list, const Args&... args) {
        ++list.running;
        // The destructor lowers the count even when a callback throws; otherwise the list would
        // refuse additions for good.
        struct Done {
            int& n;
            ~Done() { --n; }
        } done{list.running};
        for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i](args...);
    }

    CallbackList<StepCallback> m_ProcessCallbacks;
    CallbackList<Callback> m_EnterCallbacks;
    CallbackList<Callback> m_LeaveCallbacks;
};
