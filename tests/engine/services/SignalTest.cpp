/*
 * Checks the signal's emit order when a listener changes the listener list from inside its own
 * call.
 */
#include "engine/services/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::services::Signal;

namespace {

TEST(Signal, ListenersRunInOrderAndMayRemoveThemselvesOrOthersDuringAnEmit) {
    Signal<int> signal;
    std::vector<std::string> calls;
    int second = 0;
    int third = 0;
    int self = 0;
    self = signal.connect([&](int v) {
        calls.push_back("first" + std::to_string(v));
        signal.disconnect(self);
        signal.disconnect(third);
        // Connected during emit(1), this listener first runs in emit(2), which gives "added2" but
        // no "added1".
        signal.connect([&](int w) { calls.push_back("added" + std::to_string(w)); });
    });
    second = signal.connect([&](int v) { calls.push_back("second" + std::to_string(v)); });
    third = signal.connect([&](int v) { calls.push_back("third" + std::to_string(v)); });
    signal.emit(1);
    signal.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "second2", "added2"}));
    signal.disconnect(second);
    // Both removals during the emit took effect, so only the added listener is left.
    EXPECT_EQ(signal.size(), 1u);
}

} // namespace
