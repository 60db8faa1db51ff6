/*
 * Checks who gets the back key and how a popup closes. One part runs tables of short action
 * strings against a menu and three popups, comparing the stack of open popups and the count of the
 * scene's own back action after each step. Another part opens a box, a popup and two panels at
 * once and sees them close from the top down. The last part taps a real close button in a canvas
 * and measures game time through the delay and the hide clip.
 */
#include "support/FreshWorld.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/BackKey.h"
#include "foundation/core/ui/BackObj.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/ui/BaseScene.h"
#include "foundation/core/helpers/Context.h"
#include "support/SoundJournal.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::FreshWorld;

// The menu scene's root in small: its back action would open the quit panel.
class MenuRoot final : public BaseScene {
public:
    // The counter belongs to the test and must outlive the world that holds this component, which
    // is why it is declared before the world wherever both appear.
    explicit MenuRoot(int& quitPanels) : quitPanels_(quitPanels) {}
    void OnBaseBack() override { ++quitPanels_; }

private:
    int& quitPanels_;
};

// Press and release are both sent before the next frame. The key is handled when the caller steps
// the world.
void pressBack() {
    engine::Input::instance().keyDown(engine::Key::Back);
    engine::Input::instance().keyUp(engine::Key::Back);
}

// Steps of a sequence and what must hold after each: the popups on the back-key stack, bottom
// first, and how often the scene's own back action ran.
struct Step {
    const char* action;
    // Names joined by commas, bottom first: "A,B" means B is on top, and an empty string means no
    // popup is open.
    const char* stack;
    // A running total since the start of the case, not the count for this step alone.
    int quitPanels;
};

struct BackKeyCase {
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const BackKeyCase& c, std::ostream* out) { *out << c.name; }

class BackKeyStack : public ::testing::TestWithParam<BackKeyCase> {
protected:
    int quitPanels = 0;
    std::optional<FreshWorld> world;
    std::map<std::string, engine::Object*> popups;

    void SetUp() override {
        world.emplace();
        engine::Object::create("Menu").addComponent<MenuRoot>(quitPanels);
        for (const char* name : {"A", "B", "C"}) {
            engine::Object& popup = engine::Object::create(name);
            popup.addComponent<BackObj>();
            // Popups start hidden and thus off the stack; a "+" action shows them later.
            popup.setActive(false);
            popups[name] = &popup;
        }
        world->step();
    }

    // Carries out one action: "+A" shows popup A, "-A" hides it and "lock A" forbids it to close
    // by the back key. An unknown popup name throws from at, while an unknown action does nothing
    // but step the world.
    void run(const std::string& action) {
        if (action == "back") {
            pressBack();
        } else if (action == "tutorial on") {
            // A static flag that outlives the world, so a sequence that sets it has to clear it
            // again before it ends.
            Context::IsPlayingTut = true;
        } else if (action == "tutorial off") {
            Context::IsPlayingTut = false;
        } else if (action[0] == '+') {
            popups.at(action.substr(1))->setActive(true);
        } else if (action[0] == '-') {
            popups.at(action.substr(1))->setActive(false);
        } else if (action.rfind("lock ", 0) == 0) {
            popups.at(action.substr(5))->getComponent<BackObj>()->allowBack = false;
        }
        // A few frames, so that a key press is handled and a popup can finish closing before the
        // stack is read.
        world->step(4);
    }

    // Also checks that each object on the stack is visible, since a hidden one left there would
    // swallow the key.
    std::string stack() const {
        std::string out;
        for (BackObj* obj : BaseScene::BackObjs()) {
            if (!out.empty()) out += ",";
            out += obj->object().name();
            EXPECT_TRUE(obj->object().activeInHierarchy()) << obj->object().name() << " is hidden";
        }
        return out;
    }
};

TEST_P(BackKeyStack, ClosesTheTopPopupThatAllowsItElseRunsTheScenesBackAction) {
    for (const Step& step : GetParam().steps) {
        run(step.action);
        EXPECT_EQ(stack(), step.stack) << "after " << step.action;
        EXPECT_EQ(quitPanels, step.quitPanels) << "after " << step.action;
    }
}

// In the order of the rows: the last opened closes first, a popup hidden from the middle or the
// bottom takes itself off, and a locked one on top keeps the key from the scene as well. During
// the tutorial the key does nothing, with or without a popup. Reopening moves a popup to the top
// without a second entry, so A,B becomes B and then B,A.
INSTANTIATE_TEST_SUITE_P(
    Sequences, BackKeyStack,
    ::testing::Values(
        BackKeyCase{"LastOpenedFirst",
                    {{"+A", "A", 0}, {"+B", "A,B", 0}, {"back", "A", 0}, {"back", "", 0}, {"back", "", 1}}},
        BackKeyCase{"ClosedOutOfOrderTakesItselfOff",
                    {{"+A", "A", 0}, {"+B", "A,B", 0}, {"+C", "A,B,C", 0}, {"-A", "B,C", 0}, {"-C", "B", 0},
                     {"back", "", 0}, {"back", "", 1}}},
        BackKeyCase{"APopupThatForbidsItBlocksTheKey",
                    {{"+A", "A", 0}, {"lock A", "A", 0}, {"back", "A", 0}, {"+B", "A,B", 0}, {"back", "A", 0},
                     {"back", "A", 0}}},
        BackKeyCase{"IgnoredWhileTheTutorialRuns",
                    {{"+A", "A", 0}, {"tutorial on", "A", 0}, {"back", "A", 0}, {"tutorial off", "A", 0},
                     {"back", "", 0}, {"tutorial on", "", 0}, {"back", "", 0}, {"tutorial off", "", 0},
                     {"back", "", 1}}},
        BackKeyCase{"ReopenedPopupIsOnTopOnce",
                    {{"+A", "A", 0}, {"+B", "A,B", 0}, {"-A", "B", 0}, {"+A", "B,A", 0}, {"back", "B", 0},
                     {"back", "", 0}}}),
    [](const ::testing::TestParamInfo<BackKeyCase>& tp) { return std::string(tp.param.name); });

TEST(BackKeyScene, LeavingTheSceneForgetsItsPopups) {
    int quitPanels = 0;
    FreshWorld world;
    engine::Object& menu = engine::Object::create("Menu");
    menu.addComponent<MenuRoot>(quitPanels);
    engine::Object::create("Popup").addComponent<BackObj>();
    world.step();
    ASSERT_EQ(BaseScene::BackObjs().size(), 1u);
    menu.setActive(false);
    // Checked without a step in between: the stack is static and has to be empty as soon as the
    // menu is disabled, or the next scene would find popups of the old one.
    EXPECT_TRUE(BaseScene::BackObjs().empty());
}

// A panel that wants the key while it shows, as the battle's pause and help panels do.
class KeyPanel final : public engine::Component {
public:
    void onEnable() override {
        BackKey::Listen(*this, BackKey::Layer::Panel, [this] {
            // Hides the panel, which runs onDisable and so Forget while this handler is still
            // being called. Returning true tells that the key was used.
            object().setActive(false);
            return true;
        });
    }
    void onDisable() override { BackKey::Forget(*this); }
};

TEST(BackKeyOwner, OffersTheKeyToTheTopMostOpenThingFirst) {
    int quitPanels = 0;
    FreshWorld world;
    engine::Object::create("Menu").addComponent<MenuRoot>(quitPanels);
    // Pause is enabled before help, so help is the newer of two panels on the same layer and gets
    // the key first.
    engine::Object& pause = engine::Object::create("Pause");
    pause.addComponent<KeyPanel>();
    engine::Object& help = engine::Object::create("Help");
    help.addComponent<KeyPanel>();
    engine::Object& popup = engine::Object::create("Popup");
    popup.addComponent<BackObj>();
    world.step();
    ConfirmBox& box = ConfirmBox::Setup().AddMessageOK("NOTICE", "No Internet Connection!");
    world.step();

    // Each back takes exactly the top-most open thing: box, popup, newest panel, older panel, scene.
    const std::vector<std::pair<const char*, std::function<bool()>>> order{
        {"the box", [&] { return !box.object().activeSelf() && popup.activeSelf(); }},
        {"the popup", [&] { return !popup.activeSelf() && help.activeSelf(); }},
        {"the newer panel", [&] { return !help.activeSelf() && pause.activeSelf(); }},
        {"the older panel", [&] { return !pause.activeSelf() && quitPanels == 0; }},
        {"the scene", [&] { return quitPanels == 1; }},
    };
    for (const auto& [name, closed] : order) {
        pressBack();
        world.step(4);
        EXPECT_TRUE(closed()) << name << " takes the key";
    }
}

// A popup with its close button in a canvas, closed by a tap.
class PopupClosing : public ::testing::Test {
protected:
    // Declared before the world, because the popup's listeners and the clip's curve write to it
    // and the world is torn down first.
    std::vector<std::string> journal;
    std::optional<FreshWorld> world;
    BackObj* popup = nullptr;
    engine::ui::Button* close = nullptr;

    // Builds and shows a popup with the given delay before closing and, if asked for, a hide clip
    // of the given length.
    void make(float delay, std::optional<float> hideClip) {
        world.emplace();
        engine::ui::Canvas& canvas = engine::ui::createCanvas("Canvas");
        engine::ui::RectTransform& panel = engine::ui::createUIObject("Popup", canvas.object(), {600.f, 400.f});
        engine::ui::RectTransform& button = engine::ui::createUIObject("Close", panel.object(), {80.f, 80.f});
        button.object().addComponent<engine::ui::Image>();
        close = &button.object().addComponent<engine::ui::Button>();
        // Set up hidden, as a popup waits in its screen, so that it wakes with its clips.
        panel.object().setActive(false);
        popup = &panel.object().addComponent<BackObj>();
        popup->timeDelayBack = delay;
        if (hideClip) {
            engine::AnimationClip clip;
            clip.duration = *hideClip;
            // The curve falls from 1 to 0 over the clip and writes each sampled value to the
            // journal, so the order of the clip and the hidden event can be read there.
            clip.addCurve([this](float s) { journal.push_back("hide " + std::to_string(s)); }, {{0.f, 1.f}, {*hideClip, 0.f}});
            popup->popUpHide = clip;
        }
        // The button and the listener are wired while the panel is still hidden, before it is
        // shown for the first time.
        popup->Init(*close);
        popup->delegateOnThisPopUpHide.add(this, [this] { journal.push_back("hidden"); });
        panel.object().setActive(true);
        world->step();
    }

    // Game seconds from the tap to the popup's object going inactive.
    double closeTime() {
        engine::Input::instance().clickAt(engine::ui::screenCenterOf(*engine::ui::findRectTransform(close->object())));
        world->step();
        const double tapped = engine::Time::timeAsDouble();
        // Gives up after 300 frames and returns -1, which cannot be mistaken for a duration.
        if (!world->stepUntil([this] { return !popup->object().activeSelf(); }, 300)) return -1.0;
        return engine::Time::timeAsDouble() - tapped;
    }
};

TEST_F(PopupClosing, WaitsTheDelayAndTheHideClipOnGameTime) {
    make(0.5f, 0.3f);
    // The delay of 0.5 s and the clip of 0.3 s add up to 0.8 s, with two frames of leeway.
    EXPECT_NEAR(closeTime(), 0.8, 2.0 / 60.0);
    EXPECT_EQ(popup->nameClips(), std::vector<std::string>{"Hide"});
    EXPECT_EQ(journal.front(), "hide 1.000000") << "the hide clip played";
    EXPECT_EQ(journal.back(), "hidden");
    EXPECT_TRUE(BaseScene::BackObjs().empty());
}

TEST_F(PopupClosing, WithoutAHideClipClosesRightAfterTheDelay) {
    make(0.5f, std::nullopt);
    EXPECT_NEAR(closeTime(), 0.5, 2.0 / 60.0);
}

TEST_F(PopupClosing, DoesNotCloseWhileTheGameIsPaused) {
    make(0.5f, 0.3f);
    engine::Time::setTimeScale(0.f);
    // A negative result means the popup was still open after all 300 frames. It counts as closing,
    // though, and finishes once game time runs again.
    EXPECT_LT(closeTime(), 0.0);
    EXPECT_TRUE(popup->closing());
    engine::Time::setTimeScale(1.f);
    EXPECT_TRUE(world->stepUntil([this] { return !popup->object().activeSelf(); }, 120));
}

TEST_F(PopupClosing, SettingUpTheCloseButtonTwiceClosesOnce) {
    make(0.f, std::nullopt);
    sound_journal::SoundJournal sounds;
    // make has already called Init once, so these are the second and third calls. Each must
    // replace the earlier listener or leave it alone, as the count of 1 shows.
    popup->Init(*close);
    popup->Init(*close);
    EXPECT_EQ(close->onClick.count(), 1u);
    closeTime();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hidden"), 1);
    EXPECT_EQ(sounds.count("SOUND_BUTTON"), 1);
    // Showing the popup again must not add a listener either.
    popup->object().setActive(true);
    world->step();
    EXPECT_EQ(close->onClick.count(), 1u) << "shown again, the button still closes it once";
}

} // namespace
