/*
 * Exercises buttons, toggles in a group and a slider by feeding pointer events to a simulated
 * scene and watching what the controls report. Listeners append to a local log or counter, and the
 * tests compare that record and the visible state with what the input should cause. Pointer calls
 * only queue up input for the controls here: the tests step the runtime after each one before
 * checking the result, while tap is used as one complete click.
 */
#include "UIScene.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using engine::Color;
using engine::Input;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Toggle;
using engine::ui::ToggleGroup;
using ui_test::UIScene;

namespace {

// An image placed without an offset is centred on this point, so a tap here hits it.
constexpr Vec2 kCentre{960.f, 540.f};

// The listener removes itself while the event is still calling listeners. The one after it must
// still run in that same click, which gives once and always from the first tap and a lone always
// from the second.
TEST(Button, ListenerRemovedDuringItsOwnClickRunsOnce) {
    std::vector<std::string> calls;
    UIScene scene;
    auto& img = scene.image("ok", scene.root(), {100.f, 100.f});
    Button& button = img.object().addComponent<Button>();
    int token = 0;
    // The address passed with a listener is its key: remove takes the same address to find it
    // again.
    button.onClick.add(&token, [&] {
        calls.push_back("once");
        button.onClick.remove(&token);
    });
    button.onClick.add(&calls, [&] { calls.push_back("always"); });
    scene.tap(kCentre);
    scene.tap(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always"}));
}

TEST(Button, ListenerAddedDuringAClickWaitsForTheNext) {
    std::vector<std::string> calls;
    UIScene scene;
    Button& button = scene.image("ok", scene.root(), {100.f, 100.f}).object().addComponent<Button>();
    int later = 0;
    // Adding to the event from inside a listener must not extend the round in progress, so one tap
    // logs only the first entry.
    button.onClick.add(&calls, [&] {
        calls.push_back("first");
        button.onClick.add(&later, [&] { calls.push_back("later"); });
    });
    scene.tap(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(Button, PressIgnoresNonInteractableAndInactiveButtons) {
    int clicks = 0;
    UIScene scene;
    Button& button = scene.image("ok", scene.root(), {100.f, 100.f}).object().addComponent<Button>();
    button.onClick.add(&clicks, [&] { ++clicks; });
    button.press();
    button.setInteractable(false);
    button.press();
    button.setInteractable(true);
    button.object().setActive(false);
    button.press();
    // Calling the event directly skips the checks that press makes, so it counts even on an
    // inactive button. The total of two is this call plus the very first press.
    button.onClick();
    EXPECT_EQ(clicks, 2);
}

TEST(Button, TintFollowsPressAndDisabledStates) {
    UIScene scene;
    Image& img = scene.image("ok", scene.root(), {100.f, 100.f});
    img.setColor({0.2f, 0.4f, 0.6f, 1.f});
    Button& button = img.object().addComponent<Button>();
    scene.runtime.step();
    EXPECT_EQ(img.tint(), button.colors().normal);

    Input::instance().pointerDown(0, kCentre);
    scene.runtime.step();
    EXPECT_EQ(img.tint(), button.colors().pressed);
    Input::instance().pointerUp(0, kCentre);
    scene.runtime.step();
    EXPECT_EQ(img.tint(), button.colors().normal);

    // The group sits on the root, above the button, so the disabled state reaches the button from
    // an ancestor while its own interactable flag stays untouched.
    auto& group = scene.root().addComponent<engine::ui::CanvasGroup>();
    group.setInteractable(false);
    scene.runtime.step();
    EXPECT_EQ(img.tint(), button.colors().disabled);
    EXPECT_EQ(img.color(), (Color{0.2f, 0.4f, 0.6f, 1.f}));
    auto list = scene.draw();
    ASSERT_EQ(list.size(), 1u);
    // The drawn colour is the image's own colour times the tint, 0.2 * 0.78 = 0.156 for red, and
    // the stored colour stays as it was set.
    EXPECT_NEAR(list.commands()[0].color.r, 0.2f * 0.78f, 1e-5f);
    EXPECT_NEAR(list.commands()[0].color.a, 0.5f, 1e-5f);
}

TEST(Button, HiddenWhileHeldIsLetGo) {
    UIScene scene;
    Button& button = scene.image("move", scene.root(), {100.f, 100.f}).object().addComponent<Button>();
    Input::instance().pointerDown(0, kCentre);
    scene.runtime.step();
    EXPECT_TRUE(button.isPressed());
    // No pointer up is ever sent. The step taken while the button is inactive is what drops the
    // press, so showing it again must not bring the held state back.
    button.object().setActive(false);
    scene.runtime.step();
    button.object().setActive(true);
    EXPECT_FALSE(button.isPressed());
}

// Three toggles in a row under one group, with the first on and every value change logged as the
// tab's name plus + or -. The listeners capture this, so an instance must stay where it was built
// and not be copied or moved.
struct TabsScene {
    std::vector<std::string> changes;
    UIScene scene;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> tabs;
    std::vector<Image*> marks;

    explicit TabsScene(bool allowSwitchOff) {
        group = &scene.root().addComponent<ToggleGroup>();
        group->setAllowSwitchOff(allowSwitchOff);
        for (int i = 0; i < 3; ++i) {
            std::string name = "tab" + std::to_string(i);
            // The tabs centre on x 760, 960 and 1160. Being 100 wide they leave gaps of 100, so a
            // tap on one cannot touch its neighbour.
            Image& img = scene.image(name, scene.root(), {100.f, 100.f}, {-200.f + 200.f * static_cast<float>(i), 0.f});
            Toggle& t = img.object().addComponent<Toggle>();
            Image& mark = scene.image(name + "mark", img.object(), {40.f, 40.f});
            // The mark lies on top of its tab, and as a raycast target it would compete for the
            // tap.
            mark.setRaycastTarget(false);
            t.setGraphic(&mark);
            // The starting state is set before the toggle joins the group and before its listener
            // exists, so the change log starts out empty.
            t.setIsOnWithoutNotify(i == 0);
            t.setGroup(group);
            t.onValueChanged.add(&t, [this, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
            tabs.push_back(&t);
            marks.push_back(&mark);
        }
        scene.runtime.step();
    }

    // Repeats the offset used to place the tabs in the constructor, and the two must stay in step.
    void tapTab(int i) { scene.tap(kCentre + Vec2{-200.f + 200.f * static_cast<float>(i), 0.f}); }
    std::vector<bool> states() const {
        std::vector<bool> on;
        for (const Toggle* t : tabs) on.push_back(t->isOn());
        return on;
    }
};

TEST(ToggleGroup, OneTabOnAtATime) {
    TabsScene tabs(false);
    EXPECT_EQ(tabs.states(), (std::vector<bool>{true, false, false}));
    tabs.tapTab(2);
    EXPECT_EQ(tabs.states(), (std::vector<bool>{false, false, true}));
    // The tab that loses its place reports before the one that gains it, and the middle tab, which
    // did not change, reports nothing.
    EXPECT_EQ(tabs.changes, (std::vector<std::string>{"tab0-", "tab2+"}));
    EXPECT_FALSE(tabs.marks[0]->enabled());
    EXPECT_TRUE(tabs.marks[2]->enabled());

    tabs.changes.clear();
    tabs.tapTab(2);
    EXPECT_EQ(tabs.states(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(tabs.changes.empty());

    // With switching off disallowed, the group refuses to let its last active toggle go, even when
    // code asks rather than a tap.
    tabs.tabs[2]->setIsOn(false);
    EXPECT_EQ(tabs.states(), (std::vector<bool>{false, false, true}));
    tabs.tabs[1]->setIsOn(true);
    EXPECT_EQ(tabs.states(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(tabs.group->activeToggles().size(), 1u);
}

TEST(ToggleGroup, AllowSwitchOffLetsTheLastOneGo) {
    TabsScene tabs(true);
    tabs.tapTab(0);
    EXPECT_EQ(tabs.states(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(tabs.changes, (std::vector<std::string>{"tab0-"}));
    EXPECT_FALSE(tabs.group->anyTogglesOn());
}

TEST(ToggleGroup, SetAllOffThenStartSwitchesTheFirstOn) {
    TabsScene tabs(false);
    // Clearing the whole group works even though a single toggle may not be switched off here. It
    // leaves a state with none on, which ensureValidState repairs by choosing the first tab.
    tabs.group->setAllTogglesOff(false);
    EXPECT_EQ(tabs.states(), (std::vector<bool>{false, false, false}));
    tabs.group->ensureValidState();
    EXPECT_EQ(tabs.states(), (std::vector<bool>{true, false, false}));
}

TEST(Toggle, NotInteractableIgnoresTaps) {
    TabsScene tabs(true);
    tabs.tabs[1]->setInteractable(false);
    tabs.tapTab(1);
    EXPECT_EQ(tabs.states(), (std::vector<bool>{true, false, false}));
}

TEST(Slider, FollowsThePressAndTheDrag) {
    std::vector<float> values;
    UIScene scene;
    Image& track = scene.image("track", scene.root(), {400.f, 40.f});
    auto& fill = engine::ui::createUIObject("fill", track.object());
    auto& slider = track.object().addComponent<engine::ui::Slider>();
    slider.setFillRect(&fill);
    slider.setRange(0.f, 10.f);
    slider.setWholeNumbers(true);
    slider.onValueChanged.add(&values, [&](float v) { values.push_back(v); });

    // The track spans x 760 to 1160, so 860 is a quarter of the way: 2.5 on the 0 to 10 range,
    // which rounds to 3. The fill's anchor follows the rounded value, 0.3, and not the raw 0.25.
    Input::instance().pointerDown(0, {860.f, 540.f});
    scene.runtime.step();
    EXPECT_FLOAT_EQ(slider.value(), 3.f);
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.3f);
    // x 1200 is beyond the track's right end at 1160. The drag keeps hold of the slider outside
    // its rectangle and the value is clamped to 10.
    Input::instance().pointerMove(0, {1200.f, 540.f});
    scene.runtime.step();
    EXPECT_FLOAT_EQ(slider.value(), 10.f);
    Input::instance().pointerUp(0, {1200.f, 540.f});
    scene.runtime.step();
    // Releasing at the spot of the last move adds no third entry.
    EXPECT_EQ(values, (std::vector<float>{3.f, 10.f}));
}

} // namespace
