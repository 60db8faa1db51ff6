/*
 * Drives ConfirmBox through the UI: a test fills the box, steps the world, taps a button by
 * clicking its screen position, then reads what the box shows and which callbacks ran. The
 * parameterised part runs a table of forms; the ConfirmBoxUse tests cover reuse while open,
 * sounds, pausing, scene changes and a missing template. Callbacks write to a journal, so their
 * order is checked as well as their presence. ConfirmBox::instance() finds the current box and is
 * null once its scene has gone.
 */
#include "support/FreshWorld.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/save/FoundationTemplates.h"
#include "support/SoundJournal.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::FreshWorld;
using Journal = std::vector<std::string>;

class ConfirmBoxScene {
public:
    ConfirmBoxScene() { RegisterFoundationTemplates(); }

    // A tap on one of the box's buttons, through the UI.
    void tap(engine::ui::Button* button) {
        // ASSERT_NE leaves only tap(), not the calling test; it keeps a missing button from being
        // dereferenced. The step after the click lets the world handle the input.
        ASSERT_NE(button, nullptr);
        engine::Input::instance().clickAt(engine::ui::screenCenterOf(*engine::ui::findRectTransform(button->object())));
        world.step();
    }
    static std::string label(const engine::Ref<engine::ui::Text>& text) { return text ? text->text() : "<none>"; }

    FreshWorld world;
};

// Each way of filling the box: what it shows, and what one tap does.
struct VariantCase {
    const char* name;
    std::function<void(ConfirmBox&, Journal&)> fill;
    bool yes, no, close;
    const char* yesText;
    const char* noText;
    const char* tap;
    // The whole journal after one tap, in order, starting with the "closing" that the test itself
    // adds.
    Journal afterTap;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the object's
// bytes.
void PrintTo(const VariantCase& c, std::ostream* out) { *out << c.name; }

// The callback keeps a reference to the journal and the bare pointer, so the journal must outlive
// the callback, and what must point to a literal or other text that lives as long.
auto note(Journal& journal, const char* what) {
    return [&journal, what] { journal.push_back(what); };
}

class ConfirmBoxVariants : public ::testing::TestWithParam<VariantCase> {
protected:
    // Declared before scene and so destroyed after it: callbacks held by the box do not outlive
    // the journal they write to.
    Journal journal;
    std::optional<ConfirmBoxScene> scene;
};

TEST_P(ConfirmBoxVariants, ShowTheirButtonsAndRunTheirActionsAfterClosing) {
    const VariantCase& c = GetParam();
    scene.emplace();
    ConfirmBox& box = ConfirmBox::Setup();
    c.fill(box, journal);
    scene->world.step();

    EXPECT_EQ(box.title(), "Title");
    EXPECT_EQ(ConfirmBoxScene::label(box.titleMessage), "Title");
    EXPECT_EQ(ConfirmBoxScene::label(box.messageLabel), "Message");
    EXPECT_EQ(box.yesShown(), c.yes);
    EXPECT_EQ(box.noShown(), c.no);
    EXPECT_EQ(box.closeShown(), c.close);
    EXPECT_TRUE(box.backgroundShown());
    if (c.yes) {
        EXPECT_EQ(ConfirmBoxScene::label(box.yesLabel), c.yesText);
    }
    if (c.no) {
        EXPECT_EQ(ConfirmBoxScene::label(box.noLabel), c.noText);
    }
    EXPECT_TRUE(c.yes || c.no || c.close) << "the player can always close the box";

    const std::string tap = c.tap;
    // Wraps the close handler that the form set. The capture copies it before the assignment
    // replaces it, and it may be empty. The note comes first and records whether the box was still
    // active, so the expected "closing" means that the handler runs before the box is hidden.
    box.OnCloseBox = [this, inner = box.OnCloseBox, &box] {
        journal.push_back(box.object().activeSelf() ? "closing" : "closing late");
        if (inner) inner();
    };
    scene->tap(tap == "yes" ? box.yesButton.get() : tap == "no" ? box.noButton.get() : box.closeButton.get());
    // For YesNoTapYes this is closing, close action, yes: the answer's own action comes after the
    // close handler.
    EXPECT_EQ(journal, c.afterTap);
    EXPECT_FALSE(box.object().activeSelf());
    EXPECT_EQ(BaseBox::currentBaseBox(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ConfirmBoxVariants,
    ::testing::Values(
        VariantCase{"YesNoTapYes",
                    [](ConfirmBox& b, Journal& j) {
                        b.AddMessageYesNo("Title", "Message", note(j, "yes"), note(j, "no"), "Open Shop", "NO",
                                          note(j, "close action"));
                    },
                    true, true, false, "Open Shop", "NO", "yes", {"closing", "close action", "yes"}},
        VariantCase{"YesNoTapNo",
                    [](ConfirmBox& b, Journal& j) {
                        b.AddMessageYesNo("Title", "Message", note(j, "yes"), note(j, "no"), "Get More", "NO");
                    },
                    true, true, false, "Get More", "NO", "no", {"closing", "no"}},
        VariantCase{"Notice",
                    [](ConfirmBox& b, Journal& j) { b.AddMessageOK("Title", "Message", note(j, "ok"), "OK"); },
                    true, false, false, "OK", "", "yes", {"closing", "ok"}},
        VariantCase{"NoticeWithoutAction",
                    [](ConfirmBox& b, Journal&) { b.AddMessageOK("Title", "Message"); }, true, false, false, "OK",
                    "", "yes", {"closing"}},
        VariantCase{"Yes",
                    [](ConfirmBox& b, Journal& j) {
                        b.AddMessageYes("Title", "Message", note(j, "yes"), "Claim", note(j, "close action"));
                    },
                    true, false, false, "Claim", "", "yes", {"closing", "close action", "yes"}},
        VariantCase{"YesCloseTapClose",
                    [](ConfirmBox& b, Journal& j) {
                        b.AddMessageYesClose("Title", "Message", note(j, "yes"), "Claim", note(j, "close action"));
                    },
                    true, false, true, "Claim", "", "close", {"closing", "close action"}},
        VariantCase{"MessageOnlyClosesAndForgetsEarlierActions",
                    [](ConfirmBox& b, Journal& j) {
                        // Leaves three actions behind that the next fill has to drop. A surviving
                        // close action would add "stale close" after "closing".
                        b.AddMessageYesNo("Old", "Old", note(j, "stale yes"), note(j, "stale no"), "Y", "N",
                                          note(j, "stale close"));
                        b.AddMessage("Title", "Message", "Y", "N");
                    },
                    false, false, true, "", "", "close", {"closing"}}),
    [](const ::testing::TestParamInfo<VariantCase>& tp) { return std::string(tp.param.name); });

class ConfirmBoxUse : public ::testing::Test {
protected:
    Journal journal;
    std::optional<ConfirmBoxScene> scene;
    void SetUp() override { scene.emplace(); }
};

// Thirty steps bring the panel to full scale. A second Setup() on the open box must then return
// the same object with one stack entry, and a scale still at 1 after one more step shows that the
// animation did not restart.
TEST_F(ConfirmBoxUse, SetupWhileShowingRefillsTheSameBoxWithoutASecondAppearance) {
    ConfirmBox& first = ConfirmBox::Setup().AddMessageOK("A", "first");
    scene->world.step(30);
    ASSERT_EQ(first.mainPanel->transform().localScale().x, 1.f);
    ConfirmBox& second = ConfirmBox::Setup().AddMessageYesNo("B", "second");
    scene->world.step();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(BaseBox::OpenBoxes().size(), 1u);
    EXPECT_EQ(second.mainPanel->transform().localScale().x, 1.f) << "no second appear animation";
    EXPECT_TRUE(second.noShown()) << "the no button is back";
    EXPECT_FALSE(second.closeShown()) << "the close button keeps its state";
}

// Counts add up over the test: the first two Setup() calls give 2 opening sounds, the close tap
// adds no button sound, and the later yes tap accounts for the single one.
TEST_F(ConfirmBoxUse, TheBoxSoundsAsItOpensAndAsItsAnswersAreTapped) {
    sound_journal::SoundJournal sounds;
    ConfirmBox::Setup().AddMessageYesNo("Buy?", "Spend 5 gems?");
    scene->world.step(4);
    ConfirmBox::Setup().AddMessageYesClose("Claim?", "Claim now?", {}, "Claim");
    scene->world.step(4);
    EXPECT_EQ(sounds.count("OPEN_POP_UP"), 2) << "every Setup, also over an open box";
    scene->tap(ConfirmBox::instance()->closeButton.get());
    EXPECT_EQ(sounds.count("SOUND_BUTTON"), 0) << "the close button is silent";
    ConfirmBox::Setup().AddMessageOK("Notice", "Done");
    scene->world.step(4);
    scene->tap(ConfirmBox::instance()->yesButton.get());
    EXPECT_EQ(sounds.count("SOUND_BUTTON"), 1);
}

// The yes action has to run after the box is hidden. In the other order, closing would hide the
// notice that the action has just put into the same box.
TEST_F(ConfirmBoxUse, AYesActionMayOpenTheBoxAgain) {
    ConfirmBox::Setup().AddMessageYesNo("Buy?", "Spend 5 gems?", [this] {
        journal.push_back(ConfirmBox::instance()->object().activeSelf() ? "open" : "hidden");
        ConfirmBox::Setup().AddMessageOK("Notice", "Bought");
    });
    scene->world.step();
    scene->tap(ConfirmBox::instance()->yesButton.get());
    ConfirmBox& box = *ConfirmBox::instance();
    EXPECT_EQ(journal, Journal{"hidden"});
    EXPECT_TRUE(box.object().activeSelf());
    EXPECT_EQ(box.message(), "Bought");
    EXPECT_EQ(BaseBox::OpenBoxes().size(), 1u);
}

TEST_F(ConfirmBoxUse, TheBoxOpensOverAPausedGame) {
    // With scaled time stopped the panel must still grow: below 1 after one step, at 1 after
    // thirty more.
    engine::Time::setTimeScale(0.f);
    ConfirmBox& box = ConfirmBox::Setup().AddMessageOK("Notice", "Paused");
    scene->world.step();
    EXPECT_LT(box.mainPanel->transform().localScale().x, 1.f);
    scene->world.step(30);
    EXPECT_FLOAT_EQ(box.mainPanel->transform().localScale().x, 1.f);
    scene->tap(box.yesButton.get());
    EXPECT_FALSE(box.object().activeSelf()) << "and can be closed while paused";
}

TEST_F(ConfirmBoxUse, TapsOutsideThePanelReachNothingBeneath) {
    engine::ui::Canvas& canvas = engine::ui::createCanvas("Lobby");
    // At 1920 by 1080 the button is large enough to lie under the clicked corner point, and it
    // would write "play" if the box let the tap through.
    engine::ui::RectTransform& rect = engine::ui::createUIObject("Play", canvas.object(), {1920.f, 1080.f});
    rect.object().addComponent<engine::ui::Image>();
    rect.object().addComponent<engine::ui::Button>().onClick.add(this, [this] { journal.push_back("play"); });
    ConfirmBox::Setup().AddMessageOK("Notice", "Wait");
    scene->world.step();
    engine::Input::instance().clickAt({20.f, 20.f});
    scene->world.step();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(ConfirmBox::instance()->object().activeSelf());
}

TEST_F(ConfirmBoxUse, ANewSceneGetsANewBox) {
    engine::SceneManager::registerScene("Other", [](engine::Scene&) {});
    ConfirmBox::Setup().AddMessageOK("Notice", "One");
    scene->world.runtime->scenes().loadNow("Other");
    // No world step follows the load, so the old box has to be gone from both lookups at once.
    EXPECT_EQ(ConfirmBox::instance(), nullptr);
    EXPECT_EQ(BaseBox::currentBaseBox(), nullptr) << "the old scene's box counts as absent";
    ConfirmBox& second = ConfirmBox::Setup().AddMessageOK("Notice", "Two");
    EXPECT_NE(ConfirmBox::instance(), nullptr);
    EXPECT_EQ(BaseBox::currentBaseBox(), &second);
}

TEST_F(ConfirmBoxUse, WithoutItsTemplateTheBoxIsStillBuilt) {
    // Has to come after SetUp, which registers the templates through ConfirmBoxScene.
    engine::Templates::remove("Prefabs/Panel/ConfirmBox");
    // Starts before Setup() so that the error about the missing template is captured.
    engine::LogCapture log;
    ConfirmBox& box = ConfirmBox::Setup().AddMessageOK("Notice", "Still here");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Prefabs/Panel/ConfirmBox"));
    EXPECT_TRUE(box.yesShown());
}

} // namespace
