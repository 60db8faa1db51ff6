/*
 * Drives TUT_CanvasTut step by step over controls made by hand in a real lobby. Controls carry a
 * TUT_ObjectTut mark that ties them to an overlay and a step; the overlay shows a step after a
 * short wait, lifts its control, and presses it when the catcher is tapped. The tests follow the
 * stored tutorial index, the end of an overlay, what it starts next and the hold on the back key.
 * Timing matters throughout: after creation or a tap, the wait must pass before the next step can
 * be checked or pressed.
 */
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/tutorial/TUT_CanvasTut.h"
#include "lobby/tutorial/TUT_ObjectTut.h"
#include "lobby/tutorial/TUT_PanelReward.h"
#include "lobby/tutorial/TutorialHold.h"
#include "support/MenuFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using testing_support::LobbyHands;

// LobbyHands reports the top panel as an int, so the enum value is converted once here.
constexpr int kQuit = static_cast<int>(IndexExtraUIObject::QUIT_GAME);
// An object made from this path is named after its last part, NextOverlay, and nextOverlays()
// counts by that name.
constexpr const char* kNext = "Tests/NextOverlay";

// Overlays made by hand in the lobby, over controls made by hand, one frame a tenth of a second
// (a step shows 0.2 s after the previous tap).
class TutorialOverlay : public testing_support::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        enter();
        // With maxTut 0 the next overlay has no steps and ends by itself, so a test can see that
        // it was started without playing it through.
        engine::Templates::add(kNext, [](engine::Object& root) { root.addComponent<TUT_CanvasTut>().maxTut = 0; });
        PlayerPrefManager::SetIndexTUT(0);
        holder = &engine::ui::createCanvas("Controls");
    }
    // The world goes first, then the templates and scenes it was built from.
    void TearDown() override {
        MenuFixture::TearDown();
        engine::Templates::clear();
        engine::SceneManager::unregisterAll();
    }

    // A button in the lobby and how often its handlers ran.
    struct Control {
        engine::Object* object = nullptr;
        engine::ui::Button* button = nullptr;
        int presses = 0;
    };
    // An overlay finds a control in the scene when idTUT equals its tutNumber and index equals the
    // step.
    Control& control(const std::string& name, int idTUT, int index, bool interactable = true) {
        Control& made = controls.emplace_back();
        engine::ui::Image& face = engine::ui::createImage(name, holder->object(), {100.f, 60.f});
        made.object = &face.object();
        made.button = &made.object->addComponent<engine::ui::Button>();
        made.button->setInteractable(interactable);
        // The handler keeps a reference to the list's element, so it may only run while that
        // element is in controls.
        made.button->onClick.add(&made, [&made] { ++made.presses; });
        TUT_ObjectTut& mark = made.object->addComponent<TUT_ObjectTut>();
        mark.idTUT = idTUT;
        mark.index = index;
        return made;
    }
    // The fields are set before the overlay's first frame, when it has not shown a step yet. An
    // empty next means that nothing follows.
    TUT_CanvasTut& overlay(int tutNumber, int indexPass, int maxTut, std::string next = {}) {
        engine::Object& root = engine::Object::create("Overlay");
        TUT_CanvasTut& tut = root.addComponent<TUT_CanvasTut>();
        tut.tutNumber = tutNumber;
        tut.indexPass = indexPass;
        tut.maxTut = maxTut;
        tut.nextTUT = std::move(next);
        engine::ui::Image& catcher = engine::ui::createImage("Catcher", holder->object(), {10.f, 10.f});
        tut.button = &catcher.object().addComponent<engine::ui::Button>();
        return tut;
    }
    // Past the step's 0.2 s wait.
    void wait() { frames(3, 0.1); }
    // Calls the catcher's handler directly, then lets 0.3 s pass so that the following step is on
    // show, or the overlay has ended, when it returns.
    void tapCatcher(TUT_CanvasTut& tut) {
        tut.OnClickButton();
        wait();
    }
    int nextOverlays() const {
        int made = 0;
        for (TUT_CanvasTut* tut : engine::findObjectsOfType<TUT_CanvasTut>()) made += tut->object().name() == "NextOverlay";
        return made;
    }

    engine::ui::Canvas* holder = nullptr;
    // A deque and not a vector: adding an element at the end leaves the others where they are, and
    // both the handlers and the tests hold references to them.
    std::deque<Control> controls;
};

// Over (indexPass, maxTut, where the targets are), tapped through: the index stored after each
// shown step, where the overlay ends and whether it starts the next one.
TEST_F(TutorialOverlay, StepsStoreTheIndexFromTheirPassStepAndEndAtMaxStartingTheNext) {
    struct Row {
        const char* name;
        int indexPass, maxTut;
        bool fromList;
        std::string next;
        std::vector<int> indexAfterStep; // after step k is shown
    };
    // Overlay 4 stores 5 once its pass step shows. With pass 1 the index is 0 during step 0 and 5
    // from step 1 on; with pass 3 of 3 steps it stays 0 through all of them and becomes 5 only at
    // the end.
    const std::vector<Row> rows{
        {"default pass, scene marks", 1, 3, false, kNext, {0, 5, 5}},
        {"pass at the first step", 0, 2, false, "", {5, 5}},
        {"pass at the end", 3, 3, true, kNext, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlayerPrefManager::SetIndexTUT(0);
        controls.clear();
        TUT_CanvasTut& tut = overlay(4, row.indexPass, row.maxTut, row.next);
        for (int k = 0; k < row.maxTut; ++k) {
            // Listed targets are marked 9, which does not match overlay 4, so they can be reached
            // only through objectTut and not by a search of the scene.
            Control& c = control("Step" + std::to_string(k), row.fromList ? 9 : 4, k);
            if (row.fromList) tut.objectTut.push_back(c.object->getComponent<TUT_ObjectTut>());
        }
        wait();
        for (int k = 0; k < row.maxTut; ++k) {
            ASSERT_TRUE(tut.object().activeSelf());
            EXPECT_EQ(tut.currentObj.get(), controls[static_cast<std::size_t>(k)].object->getComponent<TUT_ObjectTut>());
            // Read while step k is on show and before its tap, since the index is stored when a
            // step appears.
            EXPECT_EQ(PlayerPrefManager::IndexTUT(), row.indexAfterStep[static_cast<std::size_t>(k)]) << "step " << k;
            tapCatcher(tut);
            EXPECT_EQ(controls[static_cast<std::size_t>(k)].presses, 1);
        }
        EXPECT_FALSE(tut.object().activeSelf()) << "ends after its last step";
        EXPECT_EQ(PlayerPrefManager::IndexTUT(), 5) << "done at its end whatever its pass step";
        EXPECT_EQ(nextOverlays(), row.next.empty() ? 0 : 1);
        // Both this overlay and the one it started must go, or the next row would count them too.
        for (TUT_CanvasTut* t : engine::findObjectsOfType<TUT_CanvasTut>()) engine::Object::destroy(&t->object());
        frames(1);
    }
}

// A step whose control is missing ends the overlay: the last control is never pressed again.
TEST_F(TutorialOverlay, AStepWithoutAControlEndsTheOverlayWithoutPressingThePreviousOneAgain) {
    // Only step 0 of three has a control, so the overlay has to stop early at step 1.
    Control& buy = control("Buy", 4, 0);
    TUT_CanvasTut& tut = overlay(4, 1, 3, kNext);
    wait();
    ASSERT_EQ(tut.currentObj.get(), buy.object->getComponent<TUT_ObjectTut>());
    tapCatcher(tut);
    EXPECT_EQ(buy.presses, 1);
    EXPECT_FALSE(tut.object().activeSelf()) << "step 1 has no control";
    // A late tap on an overlay that has already ended: had it kept its last target, Buy would be
    // pressed twice.
    tut.OnClickButton();
    EXPECT_EQ(buy.presses, 1) << "no second purchase";
    EXPECT_EQ(nextOverlays(), 0) << "an overlay cut short starts nothing";
    EXPECT_FALSE(Context::IsPlayingTut);
}

// The catcher presses what the step points at as a player's tap would.
TEST_F(TutorialOverlay, TheCatcherPressesAButtonOnceSwitchesAToggleOnAndPassesAnythingElse) {
    // Four kinds of target, one for each step: a working button, a disabled one, a toggle and a
    // plain picture.
    Control& ready = control("Ready", 4, 0);
    Control& off = control("Off", 4, 1, false);
    engine::ui::Toggle& tab = engine::ui::createToggle("Tab", holder->object(), 60.f);
    // Switched off first, so that finding it on later proves the tap did it.
    tab.setIsOn(false);
    TUT_ObjectTut& tabMark = tab.object().addComponent<TUT_ObjectTut>();
    tabMark.idTUT = 4;
    tabMark.index = 2;
    engine::ui::Image& picture = engine::ui::createImage("Picture", holder->object(), {50.f, 50.f});
    TUT_ObjectTut& pictureMark = picture.object().addComponent<TUT_ObjectTut>();
    pictureMark.idTUT = 4;
    pictureMark.index = 3;
    TUT_CanvasTut& tut = overlay(4, 1, 4);
    wait();
    tapCatcher(tut);
    EXPECT_EQ(ready.presses, 1) << "its handlers once";
    tapCatcher(tut);
    EXPECT_EQ(off.presses, 0) << "a button that takes no presses is passed";
    // indexTut runs one ahead of the step on show: after two taps the toggle of step 2 is showing
    // and it reads 3.
    EXPECT_EQ(tut.indexTut, 3) << "and the overlay moves on";
    tapCatcher(tut);
    EXPECT_TRUE(tab.isOn());
    tapCatcher(tut);
    EXPECT_FALSE(tut.object().activeSelf()) << "a picture is passed";
}

// The lifted control draws above the overlay on "Top" at 55 while its step shows, no longer after.
TEST_F(TutorialOverlay, TheTargetIsLiftedAboveTheOverlayForItsStepOnly) {
    Control& play = control("Play", 4, 0);
    TUT_CanvasTut& tut = overlay(4, 1, 1);
    wait();
    // The lift is a Canvas of its own added to the control, which lets it sort apart from the
    // canvas it sits on.
    engine::ui::Canvas* lifted = play.object->getComponent<engine::ui::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->overrideSorting());
    EXPECT_EQ(lifted->sortingLayerName(), "Top");
    EXPECT_EQ(lifted->sortingOrder(), TUT_CanvasTut::kLiftOrder);
    // A single frame is enough here: the lift must go with the tap and not wait for a further
    // step.
    tut.OnClickButton();
    frames(1);
    EXPECT_EQ(play.object->getComponent<engine::ui::Canvas>(), nullptr);
}

// The back key, frame by frame: held from the overlay's creation (its first frame included),
// through the hand-off from the reward panel to the next overlay, free once the last one ends.
TEST_F(TutorialOverlay, TheBackKeyDoesNothingFromAnOverlaysCreationThroughTheRewardToTheEnd) {
    Control& first = control("First", 4, 0);
    // Claiming this panel starts the overlay named in canvasTUT, which makes the chain overlay,
    // reward, overlay.
    engine::Templates::add("Tests/Reward", [](engine::Object& root) {
        root.addComponent<TUT_PanelReward>().canvasTUT = kNext;
    });
    TUT_CanvasTut& tut = overlay(4, 1, 1, "Tests/Reward");
    // Checks the flag first and then the key itself, as an open quit panel would show that the
    // press got through. Each call also moves the game on by one frame.
    const auto backDoesNothing = [&](const char* when) {
        EXPECT_TRUE(Context::IsPlayingTut) << when;
        LobbyHands::Back();
        frames(1);
        EXPECT_TRUE(LobbyHands::OpenPanels().empty()) << when << ": no quit panel";
    };
    // Must come before any wait, or the first frame would go untested.
    backDoesNothing("the overlay's first frame");
    wait();
    backDoesNothing("its step");
    tapCatcher(tut);
    EXPECT_EQ(first.presses, 1);
    ASSERT_FALSE(tut.object().activeSelf());
    TUT_PanelReward* reward = engine::findFirstObjectOfType<TUT_PanelReward>();
    ASSERT_NE(reward, nullptr);
    backDoesNothing("the reward panel");
    reward->Claim();
    // Checked with no frame in between: 0 would mean a gap in which the back key works, and 2 that
    // the panel had not let go.
    EXPECT_EQ(TutorialHold::Holders(), 1) << "the next overlay holds it as the panel lets go";
    backDoesNothing("the next overlay's first frame");
    wait();
    EXPECT_FALSE(Context::IsPlayingTut) << "the next overlay had no steps and ended";
    LobbyHands::Back();
    // With the last hold released, the same key press now opens the quit panel.
    frames(2);
    EXPECT_EQ(LobbyHands::TopPanel(), kQuit) << "the back key works again";
}

} // namespace
