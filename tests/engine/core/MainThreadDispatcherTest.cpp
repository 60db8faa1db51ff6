/*
 * Exercises the queue through which other threads hand work to the thread that drains it. post()
 * adds an action, pending() counts those waiting, and drain() runs them on the calling thread and
 * returns their number. The tests cover order, overlap of posting and draining, posts made by a
 * running action, exceptions and empty actions. The queue is shared by all of them, so the fixture
 * clears it before and after each test.
 */
#include "engine/core/MainThreadDispatcher.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadDispatcher::clear(); }
    void TearDown() override { MainThreadDispatcher::clear(); }
};

// 8 threads with 500 posts each make 4000 actions, the number pending() and drain() have to
// report.
constexpr int kThreads = 8;
constexpr int kPerThread = 500;

// The records are plain, unguarded data: drain() runs every action on the draining thread,
// as the thread ids confirm.
TEST_F(MainThreadDispatcherTest, RunsWorkPostedFromManyThreadsOnTheDrainingThreadInOrder) {
    std::vector<std::vector<int>> seen(kThreads);
    const auto mainId = std::this_thread::get_id();
    int onOtherThreads = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // t and i are copied because the action runs in drain(), after the worker's loop
                // has ended; what is captured by reference belongs to the test and lives longer.
                MainThreadDispatcher::post([&, t, i] {
                    seen[t].push_back(i);
                    onOtherThreads += std::this_thread::get_id() == mainId ? 0 : 1;
                });
            }
        });
    }
    // Once the workers are joined no more posts can come, so the count below is exact.
    for (auto& w : workers) w.join();
    EXPECT_EQ(MainThreadDispatcher::pending(), static_cast<std::size_t>(kThreads * kPerThread));
    EXPECT_EQ(MainThreadDispatcher::drain(), static_cast<std::size_t>(kThreads * kPerThread));
    EXPECT_EQ(onOtherThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread));
        // Order is checked for each thread by itself, as the way the threads interleave is not
        // fixed.
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    EXPECT_EQ(MainThreadDispatcher::pending(), 0u);
}

TEST_F(MainThreadDispatcherTest, LosesNothingWhilePostingAndDrainingOverlap) {
    // Set by the joiner while the loop below reads it, so it has to be atomic. ran needs no such
    // care, since the actions that change it run on this thread.
    std::atomic<bool> done{false};
    int ran = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < kPerThread; ++i) MainThreadDispatcher::post([&] { ++ran; });
        });
    }
    // Joining happens on a thread of its own so that this one can keep draining while the workers
    // still post.
    std::thread joiner([&] {
        for (auto& w : workers) w.join();
        done = true;
    });
    while (!done) MainThreadDispatcher::drain();
    joiner.join();
    // Picks up actions that were posted after the loop's last drain but before done was set.
    MainThreadDispatcher::drain();
    EXPECT_EQ(ran, kThreads * kPerThread);
}

TEST_F(MainThreadDispatcherTest, ActionsPostedDuringADrainWaitForTheNext) {
    std::vector<int> order;
    MainThreadDispatcher::post([&] {
        order.push_back(1);
        MainThreadDispatcher::post([&] { order.push_back(3); });
    });
    MainThreadDispatcher::post([&] { order.push_back(2); });
    // The action appending 3 is posted while the first one runs, so this drain takes two and
    // leaves one pending for the next.
    EXPECT_EQ(MainThreadDispatcher::drain(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainThreadDispatcher::pending(), 1u);
    EXPECT_EQ(MainThreadDispatcher::drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadDispatcherTest, AThrowingActionIsLoggedAndTheRestStillRun) {
    // Has to exist before the drain, as the exception's text reaches the log while the actions
    // run.
    LogCapture log;
    int ran = 0;
    MainThreadDispatcher::post([] { throw std::runtime_error("download failed"); });
    MainThreadDispatcher::post([&] { ++ran; });
    MainThreadDispatcher::drain();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "download failed"));
}

TEST_F(MainThreadDispatcherTest, ClearDropsPendingWorkAndEmptyActionsAreIgnored) {
    int ran = 0;
    MainThreadDispatcher::post([&] { ++ran; });
    // An empty action never enters the queue, so pending() counts just the one before it.
    MainThreadDispatcher::post({});
    EXPECT_EQ(MainThreadDispatcher::pending(), 1u);
    MainThreadDispatcher::clear();
    EXPECT_EQ(MainThreadDispatcher::drain(), 0u);
    EXPECT_EQ(ran, 0);
}

} // namespace
} // namespace engine
