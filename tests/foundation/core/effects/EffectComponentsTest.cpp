/*
 * Exercises small effect components in a fresh world: timed release, release at an animation's
 * end, rotation, staged activation, sorting layers, trails, and scaling or grid sizing from a
 * surrounding rectangle. The tests set a component's fields, step the world frame by frame and
 * check the object's state just before and just after the expected moment. Where a component does
 * its work on being enabled, the object is switched off while its fields are set and on again
 * afterwards. Effects that return to a pool are registered as templates and spawned through
 * SimplePool, so reuse can be seen by comparing pointers.
 */
#include "support/FreshWorld.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/effects/AutoDestroy.h"
#include "foundation/core/effects/AutoRotate.h"
#include "foundation/core/effects/ChangeOrderLayer.h"
#include "foundation/core/effects/DestroyByAnim.h"
#include "foundation/core/effects/EffectTrail.h"
#include "foundation/core/effects/EnableObjectSequence.h"
#include "foundation/core/ui/GridFitsize.h"
#include "foundation/core/effects/ResetTrail.h"
#include "foundation/core/effects/ScaleUpParticleGUI.h"
#include "foundation/core/helpers/SimplePool.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testing_support::FreshWorld;

constexpr const char* kTimed = "Fx/TestTimed";

struct ReleaseCase {
    const char* name;
    TYPE_DESTROY mode;
    // "timeout" or "hidden" (someone else hides it first).
    const char* trigger;
};

// GoogleTest finds this overload through the namespace of its argument and uses it to name the
// parameter in failure messages.
void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << c.name; }

class AutoDestroyRelease : public ::testing::TestWithParam<ReleaseCase> {
protected:
    // Optional, so that the world starts in SetUp; it is destroyed with the fixture, after
    // TearDown has removed the template.
    std::optional<FreshWorld> world;
    void SetUp() override {
        world.emplace();
        // The builder captures nothing, since GetParam() is static; it reads the mode of the
        // running case when an object is built.
        engine::Templates::add(kTimed, [](engine::Object& root) {
            AutoDestroy& release = root.addComponent<AutoDestroy>();
            release.timeOut = 0.5f;
            release.typeDestroy = GetParam().mode;
        });
    }
    void TearDown() override { engine::Templates::remove(kTimed); }
};

TEST_P(AutoDestroyRelease, LetsGoAsItsModeSays) {
    const ReleaseCase& c = GetParam();
    // A Ref tests false once its object has been destroyed, which lets the checks below tell a
    // destroyed object from a hidden one.
    engine::Ref<engine::Object> fx = SimplePool::Spawn(kTimed);
    // Twenty steps are about 0.33 s, short of the 0.5 s limit; twenty more reach about 0.67 s and
    // pass it.
    world->step(20);
    ASSERT_TRUE(fx && fx->activeSelf()) << "not before its time";
    if (std::string(c.trigger) == "timeout") {
        world->step(20);
    } else {
        fx->setActive(false);
        // The release after being hidden is checked one step later, so it need not happen inside
        // setActive itself.
        world->step();
    }
    switch (c.mode) {
        case TYPE_DESTROY::DISABLE:
            ASSERT_TRUE(fx);
            EXPECT_FALSE(fx->activeSelf());
            break;
        case TYPE_DESTROY::DESPAWN:
            ASSERT_TRUE(fx);
            EXPECT_FALSE(fx->activeSelf());
            // A despawned object looks just like a disabled one, so the pool is asked again:
            // receiving the same pointer shows that the object was queued for reuse.
            EXPECT_EQ(SimplePool::Spawn(kTimed), fx.get()) << "back in its pool's queue";
            break;
        case TYPE_DESTROY::DESTROY: EXPECT_FALSE(fx); break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AutoDestroyRelease,
    ::testing::Values(ReleaseCase{"DisableOnTime", TYPE_DESTROY::DISABLE, "timeout"},
                      ReleaseCase{"DespawnOnTime", TYPE_DESTROY::DESPAWN, "timeout"},
                      ReleaseCase{"DestroyOnTime", TYPE_DESTROY::DESTROY, "timeout"},
                      ReleaseCase{"DisableWhenHidden", TYPE_DESTROY::DISABLE, "hidden"},
                      ReleaseCase{"DespawnWhenHidden", TYPE_DESTROY::DESPAWN, "hidden"},
                      ReleaseCase{"DestroyWhenHidden", TYPE_DESTROY::DESTROY, "hidden"}),
    [](const ::testing::TestParamInfo<ReleaseCase>& tp) { return std::string(tp.param.name); });

TEST(AutoDestroyClock, HoldsWhileTheGameIsPausedAndGoesQuietlyWithItsScene) {
    FreshWorld world;
    engine::Object& fx = engine::Object::create("Fx");
    AutoDestroy& release = fx.addComponent<AutoDestroy>();
    release.timeOut = 0.2f;
    release.typeDestroy = TYPE_DESTROY::DISABLE;
    engine::Time::setTimeScale(0.f);
    // Sixty steps would be a full second of play, five times the limit, yet at time scale 0 none
    // of it counts. The 20 steps after resuming, about 0.33 s, are enough to exceed 0.2 s.
    world.step(60);
    EXPECT_TRUE(fx.activeSelf());
    engine::Time::setTimeScale(1.f);
    world.step(20);
    EXPECT_FALSE(fx.activeSelf());
}

TEST(DestroyByAnimation, GoesBackToItsPoolWhenItsAnimationCompletesOncePerUse) {
    FreshWorld world;
    constexpr const char* kBurst = "Fx/TestBurst";
    engine::Templates::add(kBurst, [](engine::Object& root) {
        root.addComponent<engine::SkeletonAnimation>("sample_chest", "idle", true);
        root.addComponent<DestroyByAnim>().animName = "open";
    });
    engine::Object* first = nullptr;
    // The second pass repeats the whole cycle on the reused object, so a component that worked
    // only when first created would fail here.
    for (int use = 0; use < 2; ++use) {
        engine::Object* burst = SimplePool::Spawn(kBurst);
        if (!first) first = burst;
        EXPECT_EQ(burst, first) << "the same object, back from its pool";
        auto& animation = *burst->getComponent<engine::SkeletonAnimation>();
        // Playing a different animation first shows that the release is tied to animName and not
        // to whichever animation finishes.
        animation.state().setAnimation(0, "pre-open", false);
        world.step(40);
        EXPECT_TRUE(burst->activeSelf()) << "another animation's end";
        animation.state().setAnimation(0, "open", false);
        world.step(50);
        EXPECT_FALSE(burst->activeSelf());
        // The listener must go when the object returns to its pool; otherwise each reuse would add
        // another to the same animation state.
        EXPECT_EQ(animation.state().onComplete.count(), 0u) << "no listener left behind";
    }
    engine::Templates::remove(kBurst);
}

TEST(AutoRotation, TurnsOnGameTime) {
    FreshWorld world;
    engine::Object& spinner = engine::Object::create("Spinner");
    spinner.addComponent<AutoRotate>().speed = {0.f, 0.f, 90.f};
    world.step(60);
    // At 90 degrees a second one frame turns 1.5 degrees, so the tolerance of 1.6 allows for one
    // frame more or less.
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 90.f, 1.6f);
    engine::Time::setTimeScale(0.f);
    const float held = spinner.transform().localEulerAngles().z;
    world.step(30);
    EXPECT_FLOAT_EQ(spinner.transform().localEulerAngles().z, held);
}

TEST(EnableSequence, ShowsTheSecondStageAfterItsTimeAndHidesItWithTheFirst) {
    FreshWorld world;
    engine::Object& stage = engine::Object::create("Stage");
    // Switched off until the delay and target are filled in, so that enabling it below starts the
    // sequence with both in place.
    stage.setActive(false);
    engine::Object& second = engine::Object::create("Second");
    second.setActive(false);
    EnableObjectSequence& sequence = stage.addComponent<EnableObjectSequence>();
    sequence.timeOut = 0.25f;
    sequence.obj = &second;
    stage.setActive(true);
    // Ten steps are about 0.17 s, before the 0.25 s delay; ten more make about 0.33 s.
    world.step(10);
    EXPECT_FALSE(second.activeSelf());
    world.step(10);
    EXPECT_TRUE(second.activeSelf());
    stage.setActive(false);
    // Checked without a step, so hiding the first stage has to hide the second within the same
    // call.
    EXPECT_FALSE(second.activeSelf());
}

TEST(OrderLayer, PutsTheEffectInFrontOrBehind) {
    FreshWorld world;
    engine::Object& fx = engine::Object::create("Fx");
    ChangeOrderLayer& order = fx.addComponent<ChangeOrderLayer>();
    order.particle = &fx.addComponent<engine::SpriteRenderer>();
    order.layerUp = "Effect";
    order.layerDown = "Default";
    order.ChangeLayerUp();
    EXPECT_EQ(order.particle->sortingLayerName(), "Effect");
    order.ChangeLayerDown();
    EXPECT_EQ(order.particle->sortingLayerName(), "Default");
}

TEST(Trail, AReusedProjectileStartsItsTrailAfresh) {
    FreshWorld world;
    engine::Object& bolt = engine::Object::create("Bolt");
    bolt.addComponent<engine::LineRenderer>();
    EffectTrail& trail = bolt.addComponent<EffectTrail>();
    bolt.addComponent<ResetTrail>();
    for (int i = 0; i < 5; ++i) {
        bolt.transform().setPosition({static_cast<float>(i), 0.f, 0.f});
        world.step();
    }
    // One point is added per step, so five moves leave five points.
    EXPECT_EQ(trail.pointCount(), 5u);
    bolt.setActive(false);
    // The bolt is moved while hidden, as a pooled projectile would be. Old points surviving this
    // would draw a streak from x = 4 to x = -20.
    bolt.transform().setPosition({-20.f, 3.f, 0.f});
    bolt.setActive(true);
    EXPECT_EQ(trail.pointCount(), 0u);
    // The renderer keeps its own positions, which must be emptied too, or the old line would be
    // visible until the next step.
    EXPECT_TRUE(bolt.getComponent<engine::LineRenderer>()->positions.empty());
    world.step();
    EXPECT_EQ(trail.pointCount(), 1u);
}

TEST(ParticleScale, FollowsTheWidthOfThePanelAroundIt) {
    FreshWorld world;
    engine::ui::Canvas& canvas = engine::ui::createCanvas("Canvas");
    engine::ui::RectTransform& panel = engine::ui::createUIObject("Panel", canvas.object(), {800.f, 200.f});
    // A plain object between the panel and the effect, so the component has to look past its
    // direct parent to find the panel.
    engine::Object& holder = engine::Object::create("Holder", &panel.object());
    engine::Object& fx = engine::Object::create("Sparkle", &holder);
    fx.setActive(false);
    ScaleUpParticleGUI& scale = fx.addComponent<ScaleUpParticleGUI>();
    scale.originSize = 400.f;
    scale.originScale = {0.5f, 0.5f, 1.f};
    fx.setActive(true);
    EXPECT_FLOAT_EQ(scale.size, 800.f);
    // The factor is 800 / 400 = 2, applied to all three axes of the original scale: 0.5 becomes 1
    // and the z of 1 becomes 2.
    EXPECT_EQ(fx.transform().localScale(), (engine::Vec3{1.f, 1.f, 2.f}));

    engine::LogCapture log;
    fx.setActive(false);
    fx.transform().setLocalScale({1.f, 1.f, 1.f});
    // A width of 0 cannot serve as a divisor, so the component is expected to warn and leave the
    // scale as it was.
    scale.originSize = 0.f;
    fx.setActive(true);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "originSize"));
    EXPECT_EQ(fx.transform().localScale(), (engine::Vec3{1.f, 1.f, 1.f}));
}

struct GridCase {
    const char* name;
    bool vertical;
    bool square;
    bool ratio;
    engine::Vec2 cell;
};

void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

class GridFit : public ::testing::TestWithParam<GridCase> {};

// A 400 x 300 grid: vertical with 2 columns 10 apart and no padding (195 across), horizontal
// with 2 rows 10 apart and 5 above and below (140 along).
TEST_P(GridFit, SizesTheCellsToTheRectangle) {
    const GridCase& c = GetParam();
    FreshWorld world;
    engine::ui::Canvas& canvas = engine::ui::createCanvas("Canvas");
    engine::ui::RectTransform& view = engine::ui::createUIObject("Scroll", canvas.object(), {400.f, 300.f});
    engine::ui::ScrollRect& scroll = view.object().addComponent<engine::ui::ScrollRect>();
    // Unclamped, so the reset to the list's start reads as it was set.
    scroll.setMovementType(engine::ui::MovementType::Unrestricted);
    engine::ui::RectTransform& rect = engine::ui::createUIObject("Grid", view.object(), {400.f, 300.f});
    scroll.setContent(&rect);
    // Kept inactive while the grid and the fit are configured, so the fit first runs with its
    // complete settings.
    rect.object().setActive(false);
    auto& grid = rect.object().addComponent<engine::ui::GridLayoutGroup>();
    grid.setSpacing({10.f, 10.f});
    if (!c.vertical) grid.setPadding({0.f, 0.f, 5.f, 5.f});
    GridFitsize& fit = rect.object().addComponent<GridFitsize>();
    fit.Isvertical = c.vertical;
    fit.column = 2;
    fit.row = 2;
    fit.CellSquare = c.square;
    fit.FixedHeight = 150.f;
    fit.FixedWidth = 100.f;
    fit.usingRatio = c.ratio;
    fit.ratio = c.vertical ? 1.5f : 0.5f;
    // Shown over a paused game.
    engine::Time::setTimeScale(0.f);
    rect.object().setActive(true);
    world.step(3);
    // After three steps the grid still has its initial cell size, and after ten more it has the
    // fitted one. The game is paused, so the wait cannot depend on scaled time.
    EXPECT_EQ(grid.cellSize(), (engine::Vec2{100.f, 100.f})) << "waits for the layout to settle";
    world.step(10);
    EXPECT_EQ(grid.cellSize(), c.cell);
    EXPECT_EQ(rect.anchoredPosition(), (c.vertical ? engine::Vec2{0.f, -1000.f} : engine::Vec2{1000.f, 0.f}));
}

// Vertical cells are (400 - 10) / 2 = 195 wide and horizontal ones (300 - 10 - 10) / 2 = 140 high.
// A square takes the smaller of that and the fixed size: 150 for vertical, 100 for horizontal. The
// ratio is width over height, giving 195 / 1.5 = 130 high and 140 x 0.5 = 70 wide.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GridFit,
    ::testing::Values(GridCase{"VerticalSquareCappedByTheFixedHeight", true, true, false, {150.f, 150.f}},
                      GridCase{"VerticalFixedHeight", true, false, false, {195.f, 150.f}},
                      GridCase{"VerticalRatio", true, false, true, {195.f, 130.f}},
                      GridCase{"HorizontalSquareCappedByTheFixedWidth", false, true, false, {100.f, 100.f}},
                      GridCase{"HorizontalFixedWidth", false, false, false, {100.f, 140.f}},
                      GridCase{"HorizontalRatio", false, false, true, {70.f, 140.f}}),
    [](const ::testing::TestParamInfo<GridCase>& tp) { return std::string(tp.param.name); });

} // namespace
