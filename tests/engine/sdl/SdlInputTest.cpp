/*
 * Feeds made-up SDL events to the SDL platform and checks what the engine's Input and Runtime
 * report, then checks when SdlApp stays headless. Events pushed to SDL's queue take effect at the
 * next runtime->step, so the input tests push first, step, and then look. Presses and releases are
 * reported for one frame, which is why some checks need a further step.
 */
#include "engine/core/CommandLine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlWindow.h"
#include "support/WindowFixture.h"

#include <SDL.h>

#include <cstdlib>

using engine::Input;
using engine::Key;
using engine::Vec2;

namespace {

class SdlInput : public sdl_test::WindowFixture {
protected:
    void SetUp() override {
        sdl_test::WindowFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to leave by
        // itself before it touches a window.
        if (IsSkipped()) return;
        runtime.emplace();
        window = engine::SdlWindow::open({});
        ASSERT_TRUE(window);
        auto owned = std::make_unique<engine::SdlPlatform>(window);
        // Taken before the move below hands the platform to the runtime. The pointer is good until
        // TearDown resets the runtime.
        platform = owned.get();
        runtime->setBackend(std::move(owned));
        // The window's own start-up events (exposure, focus) go first.
        for (int i = 0; i < 3; ++i) runtime->step();
    }
    // The platform goes with the runtime that owns it, while the fixture still holds the window.
    void TearDown() override { runtime.reset(); }

    // SDL copies the event into its queue and returns 1 when it was added, 0 when a filter dropped
    // it. A failed ASSERT leaves this helper but not the test that called it.
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void mouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window->get());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    void mouseMove(int x, int y, bool held) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window->get());
        // SDL keeps the buttons held during the motion in this mask, so a drag and a hover differ
        // in the event itself.
        e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    // Touch positions are fractions of the window from 0 to 1, with y downward, unlike the points
    // of the mouse events.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    void key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        // The key symbol stays zero, so the platform has to map keys by their scancode.
        e.key.keysym.scancode = code;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        push(e);
    }

    std::optional<engine::Runtime> runtime;
    std::shared_ptr<engine::SdlWindow> window;
    engine::SdlPlatform* platform = nullptr;
};

// Window points are top-down; the engine counts pixels from the bottom-left.
TEST_F(SdlInput, MouseIsPointerZeroWhileHeld) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    runtime->step();
    const engine::Pointer* p = Input::pointer(0);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->pressedThisFrame);
    // The window is 720 high and its top row 0 becomes 719, so row 200 becomes 719 - 200 = 519.
    EXPECT_EQ(p->position, (Vec2{100, 519}));

    mouseMove(150, 180, true);
    runtime->step();
    ASSERT_TRUE(Input::pointer(0));
    EXPECT_EQ(Input::pointer(0)->position, (Vec2{150, 539}));
    // The delta is in engine pixels too: moving up from row 200 to 180 gives +20.
    EXPECT_EQ(Input::pointer(0)->delta, (Vec2{50, 20}));

    mouseButton(SDL_MOUSEBUTTONUP, 160, 180);
    runtime->step();
    ASSERT_TRUE(Input::pointer(0));
    EXPECT_TRUE(Input::pointer(0)->releasedThisFrame);
    // A released pointer lasts for the frame that reports the release and is gone after the next
    // step.
    runtime->step();
    EXPECT_FALSE(Input::pointer(0));
}

TEST_F(SdlInput, HoveringMakesNoPointer) {
    mouseMove(300, 300, false);
    mouseMove(310, 300, false);
    runtime->step();
    EXPECT_TRUE(Input::pointers().empty());
    EXPECT_TRUE(Input::events().empty());
}

TEST_F(SdlInput, FingersTakeStablePointersFromOne) {
    // The SDL ids 42 and 7 are out of order on purpose to the test: the pointers are numbered by
    // arrival, so 42 gets 1 and 7 gets 2.
    finger(SDL_FINGERDOWN, 42, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    runtime->step();
    ASSERT_TRUE(Input::pointer(1));
    ASSERT_TRUE(Input::pointer(2));
    // Half of 1280 is 640, and 720 - 0.25 × 720 = 540. A fraction is no pixel row, so the 1 taken
    // off for the mouse does not appear.
    EXPECT_EQ(Input::pointer(1)->position, (Vec2{640, 540}));
    EXPECT_EQ(Input::pointer(2)->position, (Vec2{320, 360}));
    EXPECT_FALSE(Input::pointer(0)) << "touches are not the mouse";

    finger(SDL_FINGERUP, 42, 0.5f, 0.25f);
    finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    // The first step reports the release of finger 42, the second drops its pointer and frees id
    // 1.
    runtime->step();
    runtime->step();
    EXPECT_FALSE(Input::pointer(1));
    ASSERT_TRUE(Input::pointer(2));
    EXPECT_EQ(Input::pointer(2)->position, (Vec2{640, 360})) << "the same finger keeps its pointer";

    finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f);
    runtime->step();
    EXPECT_TRUE(Input::pointer(1)) << "a new finger takes the lowest free id";
}

TEST_F(SdlInput, KeysMapToTheGamesKeys) {
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    key(SDL_KEYDOWN, SDL_SCANCODE_J);
    key(SDL_KEYDOWN, SDL_SCANCODE_F12);
    runtime->step();
    EXPECT_TRUE(Input::getKeyDown(Key::Back));
    EXPECT_TRUE(Input::getKey(Key::J));
    key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    runtime->step();
    EXPECT_TRUE(Input::getKeyUp(Key::Back));
    // J got no event in this step: a key stays held until its own key-up arrives.
    EXPECT_TRUE(Input::getKey(Key::J));
}

TEST_F(SdlInput, CloseAndFocus) {
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.windowID = SDL_GetWindowID(window->get());
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(lost);
    runtime->step();
    EXPECT_TRUE(runtime->applicationPaused());
    SDL_Event gained = lost;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(gained);
    runtime->step();
    EXPECT_FALSE(runtime->applicationPaused());

    // Quitting is a flag on the platform, which the step sets when it meets SDL_QUIT; the runtime
    // itself still steps normally.
    EXPECT_FALSE(platform->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    runtime->step();
    EXPECT_TRUE(platform->quitRequested());
}

// Restores one environment variable when it goes.
class EnvVar {
public:
    // Copies the value, since the pointer from getenv may not survive a later setenv. The name is
    // kept as a pointer and must outlive the object, as the literals below do.
    explicit EnvVar(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was not set, so the destructor removes it instead of leaving an
    // empty value behind.
    std::optional<std::string> old_;
};

TEST(SdlApp, StaysHeadlessWhenAskedOrWithoutADisplay) {
    // Declared first, so they are destroyed last and the environment is restored after the runtime
    // has gone.
    EnvVar display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    engine::Runtime runtime;
    const char* asked[] = {"game", "--headless"};
    // Runs while the display variables are still as they were, so the flag alone has to keep the
    // game headless.
    EXPECT_FALSE(engine::SdlApp::configure(runtime, engine::CommandLine(2, asked)));
    EXPECT_TRUE(runtime.backend().headless());

    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    engine::LogCapture log;
    const char* plain[] = {"game"};
    EXPECT_FALSE(engine::SdlApp::configure(runtime, engine::CommandLine(1, plain)));
    EXPECT_TRUE(runtime.backend().headless());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "headless"));
}

} // namespace
