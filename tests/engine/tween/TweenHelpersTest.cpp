/*
 * Runs the tween helpers for rects, images, sprites, skeletons and cameras through one shared
 * test, once per clock. A table holds a starter function for each helper, and the starter returns
 * a reader for the value being tweened. The test sets the time scale to zero after starting, reads
 * the value at two points of the pause, then lets the game run again. Readers return -1 when a
 * neighbouring value they guard has changed, so a helper that writes too much fails the same value
 * checks. A separate test covers killing a rect's tween through its object.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonTweens.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenTestFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UITweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::Color;
using engine::Object;
using engine::TimeBase;
using engine::TweenHandle;
using engine::Vec2;
namespace Tweens = engine::Tweens;
using tween_test::TweenTest;

namespace {

// Each case makes its target, starts a one-second tween from 0 to 1 on the given clock and
// hands back how to read the tweened value.
struct HelperCase {
    const char* name;
    // Called inside the test body, when the fixture's runtime exists; building the table creates
    // no objects.
    std::function<std::function<float()>(TimeBase)> start;
};

// Makes a new canvas on each call, so a case never shares its panel with another.
engine::ui::RectTransform& panel() {
    auto& canvas = engine::ui::createCanvas("Canvas");
    return engine::ui::createUIObject("Panel", canvas.object(), {100.f, 100.f});
}

const HelperCase kHelpers[] = {
    {"AnchoredPosition",
     [](TimeBase time) {
         // As rect is itself a reference, the reader below captures the component it refers to and
         // stays valid after this function returns.
         auto& rect = panel();
         Tweens::anchoredPosition(rect, {1.f, 2.f}, 1.f, time).setEase(engine::Ease::Linear);
         // The y target is 2, so halving it brings the reading onto the 0 to 1 scale that the test
         // expects.
         return std::function<float()>([&rect] { return rect.anchoredPosition().y * 0.5f; });
     }},
    {"AnchoredPositionX",
     [](TimeBase time) {
         auto& rect = panel();
         // A marker on the other axis: if the x helper wrote y as well, the reader would return -1
         // and fail.
         rect.setAnchoredPositionY(7.f);
         Tweens::anchoredPositionX(rect, 1.f, 1.f, time).setEase(engine::Ease::Linear);
         return std::function<float()>([&rect] { return rect.anchoredPositionY() == 7.f ? rect.anchoredPositionX() : -1.f; });
     }},
    {"AnchoredPositionY",
     [](TimeBase time) {
         auto& rect = panel();
         Tweens::anchoredPositionY(rect, 1.f, 1.f, time).setEase(engine::Ease::Linear);
         return std::function<float()>([&rect] { return rect.anchoredPositionY(); });
     }},
    {"FillAmount",
     [](TimeBase time) {
         auto& image = panel().object().addComponent<engine::ui::Image>();
         // The tween takes its start from the current value, so it has to be 0 for the reading to
         // run from 0 to 1.
         image.setFillAmount(0.f);
         Tweens::fillAmount(image, 1.f, 1.f, time).setEase(engine::Ease::Linear);
         return std::function<float()>([&image] { return image.fillAmount(); });
     }},
    {"GraphicFade",
     [](TimeBase time) {
         auto& image = panel().object().addComponent<engine::ui::Image>();
         // Only alpha starts at 0. The green of 0.4 must come through a fade unchanged, and the
         // reader compares it exactly.
         image.setColor({0.2f, 0.4f, 0.6f, 0.f});
         Tweens::fade(image, 1.f, 1.f, time).setEase(engine::Ease::Linear);
         return std::function<float()>([&image] { return image.color().g == 0.4f ? image.color().a : -1.f; });
     }},
    {"GraphicColor",
     [](TimeBase time) {
         auto& image = panel().object().addComponent<engine::ui::Image>();
         image.setColor({0.f, 0.f, 0.f, 0.f});
         // All channels run from 0 to 1 together, so reading red alone is enough to follow the
         // progress.
         Tweens::color(image, {1.f, 1.f, 1.f, 1.f}, 1.f, time).setEase(engine::Ease::Linear);
         return std::function<float()>([&image] { return image.color().r; });
     }},
    {"SpriteFade",
     [](TimeBase time) {
         auto& sprite = Object::create("sprite").addComponent<engine::SpriteRenderer>();
         // Green at 0.5 differs from the other channels, so a fade that overwrote the colour with
         // white or black would show up.
         sprite.color = {1.f, 0.5f, 1.f, 0.f};
         Tweens::fade(sprite, 1.f, 1.f, time).setEase(engine::Ease::Linear);
         return std::function<float()>([&sprite] { return sprite.color.g == 0.5f ? sprite.color.a : -1.f; });
     }},
    {"SpriteColor",
     [](TimeBase time) {
         auto& sprite = Object::create("sprite").addComponent<engine::SpriteRenderer>();
         sprite.color = Color::clear();
         Tweens::color(sprite, Color::white(), 1.f, time).setEase(engine::Ease::Linear);
         return std::function<float()>([&sprite] { return sprite.color.b; });
     }},
    {"SkeletonFade",
     [](TimeBase time) {
         auto& skeleton = Object::create("skeleton").addComponent<engine::SkeletonAnimation>();
         // Red at 1 and green at 0 reveal a fade that scales or replaces the colour channels.
         skeleton.skeleton().setColor({1.f, 0.f, 0.f, 0.f});
         Tweens::fade(skeleton, 1.f, 1.f, time).setEase(engine::Ease::Linear);
         return std::function<float()>([&skeleton] {
             const Color c = skeleton.skeleton().color();
             return c.r == 1.f && c.g == 0.f ? c.a : -1.f;
         });
     }},
    {"SkeletonColor",
     [](TimeBase time) {
         auto& skeleton = Object::create("skeleton").addComponent<engine::SkeletonAnimation>();
         skeleton.skeleton().setColor(Color::clear());
         Tweens::color(skeleton, Color::white(), 1.f, time).setEase(engine::Ease::Linear);
         return std::function<float()>([&skeleton] { return skeleton.skeleton().color().g; });
     }},
    {"OrthographicSize",
     [](TimeBase time) {
         auto& camera = Object::create("camera").addComponent<engine::Camera>();
         // Set to 0 explicitly so that the reading starts where the shared test expects it.
         camera.orthographicSize = 0.f;
         Tweens::orthographicSize(camera, 1.f, 1.f, time).setEase(engine::Ease::Linear);
         return std::function<float()>([&camera] { return camera.orthographicSize; });
     }},
};

// One helper paired with one clock. The case is held by value, so a run does not depend on the
// table's storage.
struct HelperRun {
    HelperCase helper;
    TimeBase time;
};

class TweenHelpers : public TweenTest, public ::testing::WithParamInterface<HelperRun> {};

// A second of pause: an unscaled tween runs through it to its end, a scaled one holds at its
// start and finishes once the game runs again.
TEST_P(TweenHelpers, ReachTheirEndOnTheirOwnClockAcrossAPause) {
    const bool unscaled = GetParam().time == TimeBase::Unscaled;
    auto read = GetParam().helper.start(GetParam().time);
    // Set after the tween was started, so the pause catches a tween that already exists.
    engine::Time::setTimeScale(0.f);
    run(0.5);
    // At 0.5 s an unscaled linear tween reads 0.5. The tolerance of 0.06 allows a difference of
    // one 0.05 s frame.
    EXPECT_NEAR(read(), unscaled ? 0.5f : 0.f, 0.06f) << "halfway through the pause";
    // Brings the pause to 1.1 s, past the one-second duration.
    run(0.6);
    EXPECT_NEAR(read(), unscaled ? 1.f : 0.f, 1e-5f) << "after the pause";
    engine::Time::setTimeScale(1.f);
    // One frame more than the scaled tween needs, since none of its second has passed yet. An
    // unscaled tween must simply stay at 1.
    run(1.05);
    EXPECT_NEAR(read(), 1.f, 1e-5f) << "with the game running again";
}

// Lists each helper twice, scaled first, so a new table row is tested on both clocks without
// further changes.
std::vector<HelperRun> allRuns() {
    std::vector<HelperRun> runs;
    for (const HelperCase& helper : kHelpers) {
        runs.push_back({helper, TimeBase::Scaled});
        runs.push_back({helper, TimeBase::Unscaled});
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Tweens, TweenHelpers, ::testing::ValuesIn(allRuns()),
                         [](const ::testing::TestParamInfo<HelperRun>& tp) {
                             // The clock suffix keeps the two runs of one helper apart, as
                             // GoogleTest rejects duplicate names.
                             return std::string(tp.param.helper.name) +
                                    (tp.param.time == TimeBase::Unscaled ? "Unscaled" : "Scaled");
                         });

TEST_F(TweenTest, ARectTweenStopsWithItsObjectsTweens) {
    auto& rect = panel();
    Tweens::anchoredPositionX(rect, 10.f, 1.f, TimeBase::Unscaled);
    run(0.1);
    // The tween was started on the RectTransform, but it counts among the tweens of the object
    // that owns it.
    EXPECT_EQ(Tweens::killAll(&rect.object()), 1);
    const float stopped = rect.anchoredPositionX();
    run(0.5);
    // Exact equality: a killed tween must not write even once more.
    EXPECT_EQ(rect.anchoredPositionX(), stopped);
}

} // namespace
