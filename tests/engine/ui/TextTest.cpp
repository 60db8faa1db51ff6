/*
 * Checks how a text label turns its settings into a draw command and how it chooses a font size.
 * The tests create a label in a UIScene, change its properties and read back either the command or
 * the displayed size. Expected sizes rest on the built-in estimate of 0.55 em per character and
 * 1.2 em per line, which one test calls directly. Others cover refitting after a change and the
 * rejection of bad settings.
 */
#include "UIScene.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::TextRun;
using engine::Vec2;
using engine::ui::Text;
using ui_test::UIScene;

namespace {

Text& label(UIScene& scene, Vec2 size, const std::string& s) {
    auto& rect = engine::ui::createUIObject("Label", scene.root(), size);
    Text& text = rect.object().addComponent<Text>();
    text.setText(s);
    return text;
}

TEST(Text, DrawsRunsAtTheCanvasScaleWithItsAlpha) {
    // The canvas is laid out for a height of 1080, so a 720 high screen scales it by 2/3: font
    // size 30 becomes 20, and the 300 x 60 box becomes 200 x 40.
    UIScene scene(1280, 720);
    Text& text = label(scene, {300.f, 60.f}, "<color=#00ff00>Killed</color>\n3/10");
    text.setFontSize(30.f);
    text.setColor({1.f, 1.f, 0.f, 0.5f});
    text.setAlignment(engine::TextAlign::MiddleCenter);
    auto list = scene.draw();
    ASSERT_EQ(list.size(), 1u);
    const auto& c = list.commands()[0];
    EXPECT_EQ(c.kind, engine::DrawCommand::Kind::Text);
    EXPECT_FLOAT_EQ(c.fontSize, 20.f);
    EXPECT_EQ(c.size, (Vec2{200.f, 40.f}));
    EXPECT_EQ(c.align, engine::TextAlign::MiddleCenter);
    EXPECT_TRUE(c.wrap);
    ASSERT_EQ(c.runs.size(), 2u);
    // The tag replaces the red, green and blue, but the run still carries the label's alpha of
    // 0.5.
    EXPECT_EQ(c.runs[0].color, (engine::Color{0.f, 1.f, 0.f, 0.5f}));
    EXPECT_EQ(c.runs[1].text, "\n3/10");
    EXPECT_EQ(c.runs[1].color, (engine::Color{1.f, 1.f, 0.f, 0.5f}));

    text.setRichText(false);
    text.setHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    auto plain = scene.draw();
    // With rich text off the markup is no longer parsed, so the whole string comes back as one run
    // with its tags visible.
    ASSERT_EQ(plain.commands()[0].runs.size(), 1u);
    EXPECT_EQ(plain.commands()[0].runs[0].text, "<color=#00ff00>Killed</color>\n3/10");
    EXPECT_FALSE(plain.commands()[0].wrap);
}

TEST(Text, BestFitPicksTheLargestSizeThatFits) {
    UIScene scene;
    Text& text = label(scene, {110.f, 30.f}, "1234567890");
    text.setHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    text.setBestFit(true);
    text.setBestFitSizes(8.f, 60.f);
    // 0.55 em a character: ten characters fit 110 units at size 20.
    EXPECT_FLOAT_EQ(text.displayedFontSize(), 20.f);
    text.setText("12345678901234567890123456789012345678901234567890");
    // Fifty characters would need size 110 / (50 x 0.55) = 4, which is below the allowed minimum,
    // so the minimum of 8 is used even though the text overflows.
    EXPECT_FLOAT_EQ(text.displayedFontSize(), 8.f);
    text.setBestFit(false);
    // With best fit off the label goes back to its own font size, which is 24 by default.
    EXPECT_FLOAT_EQ(text.displayedFontSize(), 24.f);
}

// The best fit is kept between frames; each thing it depends on, changed after it was found,
// gives the size found afresh.
TEST(Text, BestFitFollowsWhatItDependsOn) {
    struct Case {
        const char* change;
        std::function<void(Text&, UIScene&)> apply;
        float size;
    };
    // The starting fit is 20 and each entry moves it through one input. Halving the box width to
    // 55 gives 55 / (10 x 0.55) = 10. Lowering the upper limit to 15 caps a fit that would
    // otherwise be 20. The replacement measurer counts a full em per character, so ten characters
    // fit 110 units at size 11.
    const std::vector<Case> cases = {
        // 0.55 em a character and 1.2 em a line: five characters are held by the height at 25.
        {"text", [](Text& t, UIScene&) { t.setText("12345"); }, 25.f},
        {"box", [](Text& t, UIScene&) { t.rectTransform().setSizeDelta({55.f, 30.f}); }, 10.f},
        {"sizes", [](Text& t, UIScene&) { t.setBestFitSizes(8.f, 15.f); }, 15.f},
        {"measurer",
         [](Text&, UIScene& scene) {
             // Ignores the wrap width and looks at the first run alone, so it needs a label whose
             // text gives at least one run.
             scene.ui().setTextMeasurer([](const std::vector<TextRun>& runs, float size, float) {
                 return Vec2{static_cast<float>(runs.front().text.size()) * size, size};
             });
         },
         11.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        UIScene scene;
        Text& text = label(scene, {110.f, 30.f}, "1234567890");
        text.setHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
        text.setBestFit(true);
        text.setBestFitSizes(8.f, 60.f);
        // Reading the size here makes the label find and keep a fit before the change; otherwise
        // the later check could pass without any refit.
        ASSERT_FLOAT_EQ(text.displayedFontSize(), 20.f);
        c.apply(text, scene);
        EXPECT_FLOAT_EQ(text.displayedFontSize(), c.size);
    }
}

TEST(TextMeasure, EstimateWrapsAtWords) {
    // The second run begins with a space, so the line break logic has to work across the boundary
    // between runs.
    std::vector<TextRun> runs{{"aaaa bbbb", {}}, {" cc\nd", {}}};
    Vec2 unwrapped = engine::ui::approximateTextSize(runs, 10.f, 0.f);
    // A wrap width of 0 means no wrapping. The longest line is "aaaa bbbb cc", 12 characters of
    // 5.5 each, and the newline makes two lines of 12.
    EXPECT_FLOAT_EQ(unwrapped.x, 12.f * 5.5f);
    EXPECT_FLOAT_EQ(unwrapped.y, 24.f);
    Vec2 wrapped = engine::ui::approximateTextSize(runs, 10.f, 30.f);
    // A width of 30 holds five characters, so the lines are "aaaa", "bbbb", "cc" and "d": four
    // lines, the widest 22 across, with the space at a break not counted.
    EXPECT_FLOAT_EQ(wrapped.x, 4.f * 5.5f);
    EXPECT_FLOAT_EQ(wrapped.y, 4.f * 12.f);
    EXPECT_EQ(engine::ui::approximateTextSize({}, 10.f, 0.f), (Vec2{0.f, 0.f}));
}

TEST(Text, BadSettingsAreRefusedWithAWarning) {
    // Capturing starts before the scene is built, so a warning raised during set-up would count
    // towards the total of two as well.
    engine::LogCapture log;
    UIScene scene;
    Text& text = label(scene, {100.f, 30.f}, "x");
    text.setFontSize(-3.f);
    text.setBestFitSizes(30.f, 10.f);
    EXPECT_FLOAT_EQ(text.fontSize(), 24.f);
    EXPECT_FLOAT_EQ(text.bestFitMinSize(), 10.f);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
}

} // namespace
