/*
 * Measures the confirm box's layout after it is filled in different ways. The parameterised test
 * crosses kVariants, two text sets and kSizes: it sets the screen size, fills the box, lets the
 * animation end, then compares the screen rectangles of the shown parts with each other, the panel
 * and the screen. The separate tests at the end cover the panel's height, the dimmer's fade and a
 * disabled button's tint. Templates are registered before ConfirmBox::Setup() in each test.
 */
#include "foundation/services/ServiceWorld.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/save/FoundationTemplates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using services_world::ServiceWorld;
using engine::ui::Rect;

struct Texts {
    const char* name;
    std::string title, message, yes, no;
};

const Texts kShort{"Short", "Notice", "No Ad available now!", "OK", "NO"};
const Texts kLong{"Long",
                  "NOT ENOUGH ENEGRY TO START THIS LEVEL OF THE DESERT ZONE RIGHT NOW",
                  "Go Shop and buy missing ENEGRY? Energy comes back by itself over time, one point every few "
                  "minutes, but the shop sells packs of it for gems, and the daily login and the quests give some "
                  "too. Without enough of it the level cannot start, whatever the difficulty you picked for it, and "
                  "the endless mode asks for it as well. A long message like this one must stay inside its panel.",
                  "GO TO THE SHOP AND GET MORE ENERGY", "NO THANKS, MAYBE LATER TODAY"};

struct Variant {
    const char* name;
    std::function<void(ConfirmBox&, const Texts&)> fill;
};

// Five fill methods, plus a yes/no form with an empty title. The {} arguments leave the actions
// empty, since nothing is tapped here, and forms without a no button leave t.no unused.
const Variant kVariants[] = {
    {"YesNo", [](ConfirmBox& b, const Texts& t) { b.AddMessageYesNo(t.title, t.message, {}, {}, t.yes, t.no); }},
    {"OK", [](ConfirmBox& b, const Texts& t) { b.AddMessageOK(t.title, t.message, {}, t.yes); }},
    {"Yes", [](ConfirmBox& b, const Texts& t) { b.AddMessageYes(t.title, t.message, {}, t.yes); }},
    {"YesClose", [](ConfirmBox& b, const Texts& t) { b.AddMessageYesClose(t.title, t.message, {}, t.yes); }},
    {"MessageOnly", [](ConfirmBox& b, const Texts& t) { b.AddMessage(t.title, t.message); }},
    {"NoTitle", [](ConfirmBox& b, const Texts& t) { b.AddMessageYesNo("", t.message, {}, {}, t.yes, t.no); }},
};

struct Size {
    int width, height;
};
const Size kSizes[] = {{800, 450}, {1280, 720}, {1920, 1080}};

// Strict comparisons let rectangles share an edge: with x 0 and width 10 against x 10, 10 < 10
// fails and they do not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct Part {
    std::string name;
    Rect screen;
};

using Case = std::tuple<Variant, Texts, Size>;

// Gives names such as YesNo_Short_800. The width alone tells the sizes apart because the three in
// kSizes differ; GoogleTest requires the names in a suite to be unique.
std::string caseName(const Case& c) {
    return std::string(std::get<0>(c).name) + "_" + std::get<1>(c).name + "_" + std::to_string(std::get<2>(c).width);
}

class ConfirmBoxLayoutTest : public ::testing::TestWithParam<std::tuple<Variant, Texts, Size>> {
protected:
    // world is a member, so it is already built when this body registers the templates.
    ConfirmBoxLayoutTest() { RegisterFoundationTemplates(); }
    // Puts back the screen size that the test changed, also when an ASSERT ends the test early.
    ~ConfirmBoxLayoutTest() override { engine::Screen::setSize(1920, 1080); }

    ServiceWorld world;
};

// The shown parts of the box on the screen: title, message, buttons and close button.
std::vector<Part> shownParts(ConfirmBox& box) {
    std::vector<Part> parts;
    auto add = [&](const char* name, engine::Object* o) {
        // A part the box does not have and one hidden by itself or a parent are both skipped, so
        // neither takes part in the overlap check.
        if (!o || !o->activeInHierarchy()) return;
        parts.push_back({name, engine::ui::findRectTransform(*o)->screenRect()});
    };
    add("title", box.titleMessage ? &box.titleMessage->object() : nullptr);
    add("message", box.messageLabel ? &box.messageLabel->object() : nullptr);
    add("yes", box.yesButton ? &box.yesButton->object() : nullptr);
    add("no", box.noButton ? &box.noButton->object() : nullptr);
    add("close", box.closeButton ? &box.closeButton->object() : nullptr);
    return parts;
}

// Does the label's text, at the size it is drawn, fit its own rectangle?
void expectFits(const engine::ui::Text* text, const char* name) {
    // Missing, hidden and empty labels pass without a check, so the same four calls serve every
    // variant.
    if (!text || !text->object().activeInHierarchy() || text->text().empty()) return;
    Rect r = text->rectTransform().rect();
    engine::Vec2 size = engine::ui::measureText(text->runs(), text->displayedFontSize(), r.width);
    // Half a unit of slack: a rectangle 300 wide accepts text up to 300.5.
    EXPECT_LE(size.x, r.width + 0.5f) << name << " is wider than its rectangle";
    EXPECT_LE(size.y, r.height + 0.5f) << name << " is taller than its rectangle";
}

TEST_P(ConfirmBoxLayoutTest, NoPartsOverlapAndEveryTextFits) {
    const auto& [variant, texts, size] = GetParam();
    engine::Screen::setSize(size.width, size.height);
    ConfirmBox& box = ConfirmBox::Setup();
    variant.fill(box, texts);
    world.step(30); // the panel's scale-in settles

    std::vector<Part> parts = shownParts(box);
    // With an empty list both loops below would pass without checking anything.
    ASSERT_GE(parts.size(), 2u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t k = i + 1; k < parts.size(); ++k) {
            EXPECT_FALSE(overlap(parts[i].screen, parts[k].screen)) << parts[i].name << " overlaps " << parts[k].name;
        }
    }
    Rect panel = engine::ui::findRectTransform(*box.mainPanel)->screenRect();
    for (const Part& part : parts) {
        EXPECT_GE(part.screen.x, panel.x - 0.5f) << part.name << " leaves the panel";
        EXPECT_LE(part.screen.x + part.screen.width, panel.x + panel.width + 0.5f) << part.name << " leaves the panel";
        EXPECT_GE(part.screen.y, panel.y - 0.5f) << part.name << " leaves the panel";
        EXPECT_LE(part.screen.y + part.screen.height, panel.y + panel.height + 0.5f) << part.name << " leaves the panel";
    }
    // No slack here, unlike for the parts: the panel must lie between 0 and the screen's width and
    // height.
    EXPECT_GE(panel.x, 0.f);
    EXPECT_GE(panel.y, 0.f);
    EXPECT_LE(panel.x + panel.width, static_cast<float>(size.width));
    EXPECT_LE(panel.y + panel.height, static_cast<float>(size.height));
    expectFits(box.titleMessage.get(), "title");
    expectFits(box.messageLabel.get(), "message");
    expectFits(box.yesLabel.get(), "yes label");
    expectFits(box.noLabel.get(), "no label");
}

// Six variants, two text sets and three sizes make 36 tests.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfirmBoxLayoutTest,
    ::testing::Combine(::testing::ValuesIn(kVariants), ::testing::Values(kShort, kLong), ::testing::ValuesIn(kSizes)),
    [](const ::testing::TestParamInfo<ConfirmBoxLayoutTest::ParamType>& tp) { return caseName(tp.param); });

// Refills one box three times. No world step runs, so Relayout() is called before each reading,
// and panelSize() reads the rectangle afresh.
TEST(ConfirmBoxLayout, TheBoxGrowsWithItsTextAndHiddenPartsTakeNoSpace) {
    RegisterFoundationTemplates();
    ServiceWorld world;
    ConfirmBox& box = ConfirmBox::Setup();
    auto panelSize = [&] { return engine::ui::findRectTransform(*box.mainPanel)->rect(); };
    box.AddMessageOK("Notice", "Short");
    box.Relayout();
    Rect small = panelSize();
    box.AddMessageOK("Notice", kLong.message);
    box.Relayout();
    Rect big = panelSize();
    EXPECT_GT(big.height, small.height);
    // The same title and text as in the first fill, so a lower panel can only come from the parts
    // this form leaves out.
    box.AddMessage("Notice", "Short");
    box.Relayout();
    EXPECT_LT(panelSize().height, small.height) << "no buttons, no button row";
}

// At time scale 0 scaled time stands still, so the fade passes only if it runs on unscaled time.
// One step must leave the alpha below the theme's value, and 60 more must bring it there.
TEST(ConfirmBoxLayout, TheDimmerFadesInWithTheBoxEvenWhilePaused) {
    RegisterFoundationTemplates();
    ServiceWorld world;
    engine::Time::setTimeScale(0.f);
    ConfirmBox& box = ConfirmBox::Setup();
    box.AddMessageOK("Notice", "Short");
    auto* dim = box.blackGround->getComponent<engine::ui::Image>();
    ASSERT_NE(dim, nullptr);
    world.step();
    float target = engine::ui::Theme::get().dim.a;
    EXPECT_LT(dim->color().a, target) << "it starts clear";
    world.step(60);
    EXPECT_FLOAT_EQ(dim->color().a, target);
    engine::Time::setTimeScale(1.f);
}

// No world step separates setInteractable() from the readings, so the new tint has to be readable
// at once, on the label as well as on the button's face.
TEST(ConfirmBoxLayout, ADisabledButtonsLabelGreysWithIt) {
    RegisterFoundationTemplates();
    ServiceWorld world;
    ConfirmBox& box = ConfirmBox::Setup();
    box.AddMessageOK("Notice", "Short");
    world.step();
    EXPECT_EQ(box.yesLabel->tint(), engine::Color::white());
    box.yesButton->setInteractable(false);
    engine::Color grey = box.yesLabel->tint();
    EXPECT_LT(grey.r, 1.f);
    EXPECT_LT(grey.a, 1.f);
    EXPECT_EQ(grey, box.yesButton->targetGraphic()->tint()) << "the label takes the face's tint";
    box.yesButton->setInteractable(true);
    EXPECT_EQ(box.yesLabel->tint(), engine::Color::white());
}

} // namespace
