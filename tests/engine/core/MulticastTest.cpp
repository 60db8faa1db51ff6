/*
 * Pins down Multicast as an ordered list of callbacks: a call runs the listeners in the order they
 * were added and returns the last one's result. A listener is a target with a method, a free
 * function, or a lambda with a key, and remove() finds it by that same identity. The listeners
 * write their names to the shared calls list, which the fixture empties before each test, so order
 * and number of calls can be compared.
 */
#include "engine/core/Multicast.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> calls;

struct Counter {
    std::string name;
    int step = 1;
    int add(int v) {
        calls.push_back(name);
        return v + step;
    }
    int peek(int v) const {
        calls.push_back(name + "-peek");
        return v;
    }
};

int doubled(int v) {
    calls.push_back("doubled");
    return v * 2;
}

class MulticastTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(MulticastTest, CallsInRegistrationOrderAndReturnsTheLastResult) {
    Multicast<int(int)> callback;
    Counter a{"a", 1};
    int key = 0;
    callback.add(&a, &Counter::add);
    callback.add(doubled);
    callback.add(&key, [](int v) {
        calls.push_back("lambda");
        return v - 3;
    });
    // Each listener gets the 10 itself, not the result before it: a gives 11, doubled 20, and the
    // lambda 10 - 3 = 7, which is returned as the last.
    EXPECT_EQ(callback(10), 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "doubled", "lambda"}));
}

TEST_F(MulticastTest, WithoutListenersReturnsDefault) {
    Multicast<int(int)> number;
    Multicast<std::string()> text;
    Multicast<void(int)> nothing;
    EXPECT_TRUE(number.empty());
    // With no listener to supply a result, the call returns a default-constructed value; the void
    // form simply does nothing.
    EXPECT_EQ(number(5), 0);
    EXPECT_EQ(text(), "");
    nothing(1);
}

TEST_F(MulticastTest, RemoveTakesOutTheLastOccurrence) {
    Multicast<int(int)> callback;
    Counter a{"a"};
    Counter b{"b"};
    callback.add(&a, &Counter::add);
    callback.add(&b, &Counter::add);
    callback.add(&a, &Counter::add);
    // From a, b, a the later a goes, which leaves a, b. Taking out the first one would leave b, a.
    EXPECT_TRUE(callback.remove(&a, &Counter::add));
    callback(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

// Every kind of listener: a duplicate is called twice, each remove takes one away.
TEST_F(MulticastTest, EachListenerKindCountsItsDuplicates) {
    Counter c{"c"};
    int key = 0;
    // Pairs the add and remove of one listener kind so that both use the same identity and one
    // loop can put all of them through the same steps.
    struct Kind {
        const char* name;
        std::function<void(Multicast<int(int)>&)> add;
        std::function<bool(Multicast<int(int)>&)> remove;
    };
    const std::vector<Kind> kinds = {
        {"method", [&](Multicast<int(int)>& m) { m.add(&c, &Counter::add); },
         [&](Multicast<int(int)>& m) { return m.remove(&c, &Counter::add); }},
        {"const method", [&](Multicast<int(int)>& m) { m.add(&c, &Counter::peek); },
         [&](Multicast<int(int)>& m) { return m.remove(&c, &Counter::peek); }},
        {"free function", [](Multicast<int(int)>& m) { m.add(doubled); },
         [](Multicast<int(int)>& m) { return m.remove(doubled); }},
        {"keyed lambda",
         [&](Multicast<int(int)>& m) {
             // Lambdas can't be compared with each other, so the address of key is what
             // remove(&key) looks for.
             m.add(&key, [](int v) {
                 calls.push_back("lambda");
                 return v;
             });
         },
         [&](Multicast<int(int)>& m) { return m.remove(&key); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Multicast<int(int)> callback;
        kind.add(callback);
        kind.add(callback);
        calls.clear();
        callback(1);
        EXPECT_EQ(calls.size(), 2u);

        EXPECT_TRUE(kind.remove(callback));
        calls.clear();
        callback(1);
        EXPECT_EQ(calls.size(), 1u);

        EXPECT_TRUE(kind.remove(callback));
        // Two adds are used up by two removes; a further one finds nothing and returns false.
        EXPECT_FALSE(kind.remove(callback));
        EXPECT_TRUE(callback.empty());
    }
}

TEST_F(MulticastTest, ChangesDuringACallApplyFromTheNextCall) {
    Multicast<void()> callback;
    int first = 0;
    int second = 0;
    int late = 0;
    callback.add(&first, [&] {
        calls.push_back("first");
        // Both changes are made in the middle of a call. That call keeps the listeners it began
        // with, so second still runs and late does not.
        callback.remove(&second);
        callback.add(&late, [] { calls.push_back("late"); });
    });
    callback.add(&second, [] { calls.push_back("second"); });
    callback();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    // first goes too, so that the next call shows just what the earlier one changed: second is out
    // and late is in.
    callback.remove(&first);
    calls.clear();
    callback();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(MulticastTest, CopiesAreIndependentOnceChanged) {
    Multicast<int(int)> original;
    original.add(doubled);
    Multicast<int(int)> copy = original;
    // A key is only an address, so copy itself can serve as one. original(1) still gives 2, while
    // copy runs both listeners and returns the lambda's 1 + 100 = 101.
    copy.add(&copy, [](int v) { return v + 100; });
    EXPECT_EQ(original(1), 2);
    EXPECT_EQ(copy(1), 101);
    copy.clear();
    EXPECT_EQ(original.count(), 1u);
}

TEST_F(MulticastTest, IgnoresNullListeners) {
    Multicast<int(int)> callback;
    Counter* nobody = nullptr;
    int (*noFunction)(int) = nullptr;
    callback.add(nobody, &Counter::add);
    callback.add(noFunction);
    // The lambda itself would work, but a null key is refused like the null target and null
    // function above.
    callback.add(nullptr, [](int v) { return v; });
    EXPECT_TRUE(callback.empty());
}

} // namespace
} // namespace engine
