/*
 * Injects pointer and key events and checks the state that game code sees frame by frame. Events
 * wait in a queue until the next runtime step, which applies them and renews the one-frame flags
 * for pressed and released. Each test therefore injects, steps and then looks. The last test
 * covers work posted from another thread, which waits for the step in the same way.
 */
#include "engine/core/Input.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <thread>

using engine::Input;
using engine::Key;

namespace {

TEST(Input, InjectedEventsApplyAtTheNextFrame) {
    engine::Runtime runtime;
    Input& input = Input::instance();
    input.pointerDown(0, {10, 20});
    // The press is still queued, so no pointer exists before the step.
    EXPECT_EQ(Input::pointer(0), nullptr);
    runtime.step();
    ASSERT_NE(Input::pointer(0), nullptr);
    EXPECT_TRUE(Input::pointer(0)->pressedThisFrame);
    EXPECT_TRUE(Input::pointer(0)->down);
    input.pointerMove(0, {15, 25});
    runtime.step();
    EXPECT_FALSE(Input::pointer(0)->pressedThisFrame);
    // Movement since the previous frame: (15, 25) less (10, 20).
    EXPECT_EQ(Input::pointer(0)->delta, (engine::Vec2{5, 5}));
    input.pointerUp(0, {15, 25});
    runtime.step();
    EXPECT_TRUE(Input::pointer(0)->releasedThisFrame);
    runtime.step();
    // A lifted pointer stays for the frame that reports its release and is gone in the next.
    EXPECT_EQ(Input::pointer(0), nullptr);
}

TEST(Input, HoverWithoutPressIsNotATouch) {
    engine::Runtime runtime;
    Input::instance().pointerMove(0, {100, 100});
    // A release without an earlier press creates no pointer either.
    Input::instance().pointerUp(0, {100, 100});
    runtime.step();
    EXPECT_TRUE(Input::pointers().empty());
}

TEST(Input, TwoPointersAtOnceAndAClickWithinOneFrame) {
    engine::Runtime runtime;
    Input& input = Input::instance();
    input.pointerDown(1, {100, 100});
    input.pointerDown(2, {900, 100});
    input.clickAt({500, 500}, 0);
    runtime.step();
    EXPECT_EQ(Input::pointers().size(), 3u);
    const auto* mouse = Input::pointer(0);
    ASSERT_NE(mouse, nullptr);
    // Press and release fall in the same frame, so both flags are set although the pointer is no
    // longer down. Code that looks at down alone would miss such a click.
    EXPECT_TRUE(mouse->pressedThisFrame && mouse->releasedThisFrame && !mouse->down);
    // Two presses, plus the press and the release that make up the click.
    EXPECT_EQ(Input::events().size(), 4u);
    runtime.step();
    // The click's pointer has gone; the two that were never lifted remain.
    EXPECT_EQ(Input::pointers().size(), 2u);
}

TEST(Input, KeysPressedHeldReleased) {
    engine::Runtime runtime;
    Input::instance().keyDown(Key::Back);
    runtime.step();
    EXPECT_TRUE(Input::getKeyDown(Key::Back));
    EXPECT_TRUE(Input::getKey(Key::Back));
    runtime.step();
    EXPECT_FALSE(Input::getKeyDown(Key::Back));
    EXPECT_TRUE(Input::getKey(Key::Back));
    Input::instance().keyUp(Key::Back);
    runtime.step();
    EXPECT_TRUE(Input::getKeyUp(Key::Back));
    EXPECT_FALSE(Input::getKey(Key::Back));
}

TEST(Input, HorizontalAxisFollowsTheLeftAndRightKeys) {
    engine::Runtime runtime;
    Input& input = Input::instance();
    struct Step {
        bool left, right;
        float axis;
    };
    bool leftHeld = false, rightHeld = false;
    // Both keys held cancel out to zero, and letting go of one gives the axis to the other at
    // once.
    for (const Step& s : {Step{false, false, 0.f}, Step{false, true, 1.f}, Step{true, true, 0.f},
                          Step{true, false, -1.f}, Step{false, false, 0.f}}) {
        // Events are sent on a change alone, so a key held over several rows is pressed once, as
        // on a real keyboard.
        if (s.left != leftHeld) s.left ? input.keyDown(Key::Left) : input.keyUp(Key::Left);
        if (s.right != rightHeld) s.right ? input.keyDown(Key::Right) : input.keyUp(Key::Right);
        leftHeld = s.left;
        rightHeld = s.right;
        runtime.step();
        EXPECT_EQ(Input::getAxis("Horizontal"), s.axis) << "left " << s.left << " right " << s.right;
        EXPECT_EQ(Input::getAxis("Vertical"), 0.f);
    }
}

TEST(MainThread, WorkerCompletionsRunOnTheMainThreadAtTheNextFrame) {
    engine::Runtime runtime;
    const auto mainId = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] { engine::MainThreadDispatcher::post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure the post has happened, so the check below shows that posting did
    // not run the work. A default thread id stands for no thread.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id());
    runtime.step();
    EXPECT_EQ(ranOn, mainId);
}

} // namespace
