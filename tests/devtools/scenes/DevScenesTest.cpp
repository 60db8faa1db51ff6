/*
 * Opens the developer scenes by name, feeds them keys, pointer presses and clicks, and checks what
 * their components do over game time. The fixture registers the scenes before a test loads one.
 * Input is set first and then frames are stepped, since a scene reacts only while the runtime
 * runs.
 */
#include "devtools/scenes/DevScenes.h"
#include "devtools/scenes/TestAnimation.h"
#include "devtools/scenes/TestChangeText.h"
#include "devtools/scenes/TestMoveCharacter.h"
#include "battle/world/LevelController.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Find.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <string>

using engine::Input;
using engine::Key;

namespace {

class DevScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::setAssetsDir(ZH_SOURCE_ASSETS_DIR);
        devtools::RegisterDevScenes();
    }
    void TearDown() override { engine::Paths::reset(); }

    void Open(const std::string& name) {
        ASSERT_TRUE(runtime.scenes().loadNow(name));
        // One frame is run so that tests look at a scene that has already been updated once.
        runtime.step();
    }
    // Frames that add up to at least the seconds of game time.
    void Run(float seconds) {
        // Works in game time, so the tests don't depend on the frame length. The last frame may
        // overshoot the end a little.
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) runtime.step();
    }

    engine::Runtime runtime;
};

TEST_F(DevScene, EveryNameOpens) {
    for (std::string_view name : devtools::DevSceneNames()) {
        EXPECT_TRUE(runtime.scenes().loadNow(std::string(name))) << name;
        for (int i = 0; i < 3; ++i) runtime.step();
    }
}

TEST_F(DevScene, TestMoveCharacterWalksFacesAndStopsAtTheBorders) {
    Open("TestMoveCharacter");
    auto* walker = engine::findFirstObjectOfType<devtools::TestMoveCharacter>();
    ASSERT_TRUE(walker && walker->player);
    engine::Transform& body = walker->player->transform();
    const LevelController& level = LevelController::Instance();
    const float ground = walker->transform().position().y;
    const float start = body.position().x;

    Input::instance().keyDown(Key::Right);
    Run(0.5f);
    // Half a second at full speed would cover 0.5 * speed. Asking for 80 percent of it leaves room
    // for frame rounding.
    EXPECT_GT(body.position().x, start + 0.5f * walker->speed * 0.8f);
    EXPECT_EQ(body.localScale().x, 1.f);
    EXPECT_EQ(body.position().y, ground);
    Run(5.f);
    // The key is still held, so the walker must stop exactly on the border and not go past it or
    // tremble around it.
    EXPECT_FLOAT_EQ(body.position().x, level.borderR);

    // Right is released before Left goes down, so that the two are not held together.
    Input::instance().keyUp(Key::Right);
    Input::instance().keyDown(Key::Left);
    Run(0.3f);
    EXPECT_LT(body.position().x, level.borderR);
    EXPECT_EQ(body.localScale().x, -1.f);
    Run(5.f);
    EXPECT_FLOAT_EQ(body.position().x, level.borderL);

    Input::instance().keyUp(Key::Left);
    Run(0.3f);
    EXPECT_FLOAT_EQ(body.position().x, level.borderL);
    EXPECT_EQ(body.localScale().x, -1.f) << "standing still keeps the facing";
}

TEST_F(DevScene, TestAnimationPlaysBothAttacksWhileThePointerIsHeld) {
    Open("TestAnimation");
    auto* test = engine::findFirstObjectOfType<devtools::TestAnimation>();
    ASSERT_TRUE(test && test->skeletonAnimation);
    engine::AnimationState& state = test->skeletonAnimation->state();
    // A track that plays nothing has a null entry, so that is checked before the animation is
    // read.
    const auto playing = [&state](int track) -> std::string {
        const engine::TrackEntry* entry = state.getCurrent(track);
        return entry ? entry->animation().name : "";
    };
    // One more frame without a press shows that neither attack starts by itself.
    runtime.step();
    EXPECT_EQ(playing(1), "");
    EXPECT_EQ(playing(2), "");

    Input::instance().pointerDown(0, {640.f, 360.f});
    runtime.step();
    EXPECT_EQ(playing(1), "attack1");
    EXPECT_EQ(playing(2), "");
    // The first attack starts in the frame after the press, the second only after its delay. The
    // extra 0.05 s steps over the edge.
    Run(devtools::TestAnimation::kSecondAttackDelay + 0.05f);
    EXPECT_EQ(playing(2), "attack2");

    Input::instance().pointerUp(0, {640.f, 360.f});
    runtime.step();
    // Waits out both delays and a margin before expecting the two tracks to be empty.
    Run(devtools::TestAnimation::kSecondAttackDelay + devtools::TestAnimation::kClearDelay + 0.1f);
    EXPECT_EQ(playing(1), "");
    EXPECT_EQ(playing(2), "");
}

TEST_F(DevScene, TestChangeTextCountsUpWhenItsButtonIsPressed) {
    Open("TestChangeText");
    auto* counter = engine::findFirstObjectOfType<devtools::TestChangeText>();
    auto* button = engine::findFirstObjectOfType<engine::ui::Button>();
    ASSERT_TRUE(counter && counter->textTest && button);
    EXPECT_EQ(counter->textTest->text(), "0");
    auto* rect = button->object().getComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // The click point comes from the button's own rectangle, so moving the button in the scene
    // doesn't break the test.
    Input::instance().clickAt(engine::ui::screenCenterOf(*rect));
    runtime.step();
    // The number counts up over kDuration, so the final value is read just after that.
    Run(devtools::TestChangeText::kDuration + 0.1f);
    EXPECT_EQ(counter->textTest->text(), "1000");
}

} // namespace
