/*
 * Checks what reaches the draw list from sprites, lines and contributors, by building objects in
 * the fixture's scene, drawing one frame() and reading the resulting commands. Sprites go through
 * the main camera, so expected values are screen pixels: 72 to a unit, with (640, 360) at the
 * centre and y up. The table tests cover position, pivot, mirroring and rotation through parents;
 * the others cover when something is drawn at all, sorting layers, the image region, contributors
 * and screenshots.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "support/RenderFixture.h"

#include <cmath>
#include <vector>

using engine::DrawCommand;
using engine::Object;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;
using render_test::near;
using render_test::RenderFixture;

namespace {

struct ProjectionCase {
    const char* name;
    Vec3 position;
    Vec3 scale;
    float rotation;
    // A fraction of the sprite's size, measured from its bottom left. With (0.5, 0) the object's
    // position is the bottom middle, so the quad's centre lies half a unit higher: 360 + 36 = 396,
    // or 324 when y is mirrored.
    Vec2 pivot;
    // Turning the camera turns the picture the other way: at 90 degrees the point (1, 0) appears
    // below the centre, at 360 - 72 = 288, and the sprite at -90.
    float cameraRotation;
    // Expected on screen.
    Vec2 center;
    Vec2 size;
    float screenRotation;
    bool flipX;
    // False in every row: a y mirror is expected as a half turn with flipX, which gives the same
    // picture.
    bool flipY;
};

class SpriteProjection : public RenderFixture, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(SpriteProjection, ThroughTheMainCamera) {
    const ProjectionCase& c = GetParam();
    camera->transform().setRotationZ(c.cameraRotation);
    Object& o = Object::create("sprite");
    o.transform().setPosition(c.position);
    o.transform().setLocalScale(c.scale);
    o.transform().setRotationZ(c.rotation);
    o.addComponent<SpriteRenderer>(square("square", c.pivot));

    const auto& list = frame();
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& d = list.commands()[0];
    EXPECT_TRUE(near(d.center, c.center, 0.01f));
    EXPECT_TRUE(near(d.size, c.size, 0.01f));
    // Angles a full turn apart are equal, and remainder() brings the difference into -180 to 180,
    // so -180 and 180 match.
    EXPECT_NEAR(std::remainder(d.rotation - c.screenRotation, 360.f), 0.f, 1e-3f);
    EXPECT_EQ(d.flipX, c.flipX);
    EXPECT_EQ(d.flipY, c.flipY);
}

// One unit is 72 pixels; the screen centre is (640, 360).
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteProjection,
    ::testing::Values(
        ProjectionCase{"AtOrigin", {0, 0, 0}, {1, 1, 1}, 0, {0.5f, 0.5f}, 0, {640, 360}, {72, 72}, 0, false, false},
        ProjectionCase{"Offset", {2, -1, 0}, {1, 1, 1}, 0, {0.5f, 0.5f}, 0, {784, 288}, {72, 72}, 0, false, false},
        ProjectionCase{"Scaled", {0, 0, 0}, {2, 0.5f, 1}, 0, {0.5f, 0.5f}, 0, {640, 360}, {144, 36}, 0, false, false},
        ProjectionCase{"MirroredX", {1, 0, 0}, {-1, 1, 1}, 0, {0.5f, 0.5f}, 0, {712, 360}, {72, 72}, 0, true, false},
        ProjectionCase{"Rotated", {0, 0, 0}, {1, 1, 1}, 30, {0.5f, 0.5f}, 0, {640, 360}, {72, 72}, 30, false, false},
        ProjectionCase{"BottomPivot", {0, 0, 0}, {1, 1, 1}, 0, {0.5f, 0.f}, 0, {640, 396}, {72, 72}, 0, false, false},
        ProjectionCase{"BottomPivotMirroredY", {0, 0, 0}, {1, -1, 1}, 0, {0.5f, 0.f}, 0, {640, 324}, {72, 72}, 180,
                       true, false},
        ProjectionCase{"CameraShakeTurnsTheView", {1, 0, 0}, {1, 1, 1}, 0, {0.5f, 0.5f}, 90, {640, 288}, {72, 72},
                       -90, false, false}),
    [](const ::testing::TestParamInfo<ProjectionCase>& tp) { return std::string(tp.param.name); });

TEST_F(RenderFixture, MirroringParentFlipsTheChild) {
    Object& parent = Object::create("parent");
    parent.transform().setLocalScale({-1, 1, 1});
    Object& child = Object::create("child", &parent);
    auto& r = child.addComponent<SpriteRenderer>(square());
    r.flipX = true;
    const auto& list = frame();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list.commands()[0].flipX) << "the renderer's flip and the mirror cancel out";
}

// A turned child under a turned, mirrored or unevenly scaled parent: the drawn rotation and flip
// are those of the world matrix's own x axis, as the backend turns the quad by them.
struct ChainCase {
    const char* name;
    Vec3 parentEuler;
    Vec3 parentScale;
    Vec3 childEuler;
    Vec3 childScale;
};

class TurnedChain : public RenderFixture, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(TurnedChain, DrawsAtTheWorldAxisAngle) {
    const ChainCase& c = GetParam();
    Object& parent = Object::create("parent");
    parent.transform().setLocalEulerAngles(c.parentEuler);
    parent.transform().setLocalScale(c.parentScale);
    Object& child = Object::create("child", &parent);
    child.transform().setLocalPosition({0.5f, 0.25f, 0});
    child.transform().setLocalEulerAngles(c.childEuler);
    child.transform().setLocalScale(c.childScale);
    child.addComponent<SpriteRenderer>(square());

    const auto& list = frame();
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& d = list.commands()[0];
    const engine::Transform::Matrix m = child.transform().worldMatrix();
    // The first two columns of the matrix are the child's x and y axes in world space.
    const Vec2 axisX{m.m[0][0], m.m[1][0]};
    const Vec2 axisY{m.m[0][1], m.m[1][1]};
    // A negative cross product means that y no longer lies counterclockwise of x, which no turn
    // within the plane can produce. Two mirrors, as in BothMirrored, cancel out and count as none.
    const bool mirrored = axisX.x * axisY.y - axisX.y * axisY.x < 0.f;
    // flipX already reverses the x axis within the quad, so the rotation must be the angle of the
    // opposite direction. A plain mirror has axisX (-1, 0), which gives facing (1, 0): rotation 0
    // with flipX set.
    const Vec2 facing = mirrored ? Vec2{-axisX.x, -axisX.y} : axisX;
    EXPECT_NEAR(std::remainder(d.rotation - std::atan2(facing.y, facing.x) * engine::kRad2Deg, 360.f), 0.f, 1e-3f);
    EXPECT_EQ(d.flipX, mirrored);
    EXPECT_TRUE(near(d.center, Vec2{640.f + m.t.x * 72.f, 360.f + m.t.y * 72.f}, 0.01f));
}

// An uneven parent scale can leave the child's axes no longer at right angles, which a rotated
// quad cannot show; the x axis alone decides the angle.
INSTANTIATE_TEST_SUITE_P(
    Table, TurnedChain,
    ::testing::Values(ChainCase{"BothTurned", {0, 0, 30}, {1, 1, 1}, {0, 0, 100}, {1, 1, 1}},
                      ChainCase{"PastAHalfTurn", {0, 0, 170}, {2, 2, 1}, {0, 0, 45}, {1, 1, 1}},
                      ChainCase{"NegativeAngles", {0, 0, -400}, {1, 1, 1}, {0, 0, -75}, {0.5f, 0.5f, 1}},
                      ChainCase{"MirroredParent", {0, 0, 20}, {-1, 1, 1}, {0, 0, 35}, {1, 1, 1}},
                      ChainCase{"MirroredChild", {0, 0, 20}, {1, 1, 1}, {0, 0, 35}, {1, -1, 1}},
                      ChainCase{"BothMirrored", {0, 0, -60}, {-1, 1, 1}, {0, 0, 10}, {-2, 2, 1}},
                      ChainCase{"ParentTurnedAboutY", {0, 180, 25}, {1, 1, 1}, {0, 0, 40}, {1, 1, 1}},
                      ChainCase{"ChildTurnedAboutX", {0, 0, 25}, {1, 1, 1}, {180, 0, 40}, {1, 1, 1}},
                      ChainCase{"UnevenParentSkewsTheChild", {0, 0, 15}, {3, 1, 1}, {0, 0, 50}, {1, 1, 1}},
                      ChainCase{"UnevenChild", {0, 0, 15}, {1, 1, 1}, {0, 0, 50}, {1, 2, 1}},
                      ChainCase{"TiltedPastAFlip", {0, 30, 0}, {1, 1, 1}, {0, 0, 50}, {1, 1, 1}},
                      ChainCase{"UprightHalfTurn", {0, 0, 90}, {1, 1, 1}, {0, 0, 90}, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<ChainCase>& tp) { return std::string(tp.param.name); });

TEST_F(RenderFixture, DrawnOnlyWhileActiveAndEnabled) {
    Object& parent = Object::create("parent");
    Object& o = Object::create("sprite", &parent);
    auto& r = o.addComponent<SpriteRenderer>(square());
    EXPECT_EQ(frame().size(), 1u);
    r.setEnabled(false);
    EXPECT_EQ(frame().size(), 0u);
    r.setEnabled(true);
    parent.setActive(false);
    EXPECT_EQ(frame().size(), 0u);
    parent.setActive(true);
    EXPECT_EQ(frame().size(), 1u);
    Object::destroy(&o);
    runtime->step();
    EXPECT_EQ(frame().size(), 0u);
    // An empty frame alone would not prove the renderer is gone, as a disabled one gives the same.
    EXPECT_EQ(render().rendererCount(), 0u);
}

TEST_F(RenderFixture, OffScreenSpritesAreSkipped) {
    Object& o = Object::create("far");
    // The view reaches 640 / 72, about 8.9 units, to each side.
    o.transform().setPosition({50, 0, 0});
    o.addComponent<SpriteRenderer>(square());
    EXPECT_EQ(frame().size(), 0u);
}

TEST_F(RenderFixture, MaterialOffsetAndTiledSizeSetTheImageRegion) {
    Object& o = Object::create("ground");
    auto& r = o.addComponent<SpriteRenderer>(square());
    r.materialOffset = {0.25f, 0.5f};
    r.drawSize = Vec2{3.f, 1.f};
    const auto& list = frame();
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& d = list.commands()[0];
    // The region starts at the material offset and grows by the drawn size over the sprite's one
    // unit: 0.25 + 3 = 3.25 and 0.5 + 1 = 1.5. The quad grows as well, to 3 * 72 = 216 px.
    EXPECT_TRUE(near(d.uvMin, {0.25f, 0.5f}));
    EXPECT_TRUE(near(d.uvMax, {3.25f, 1.5f}));
    EXPECT_TRUE(near(d.size, {216, 72}));
}

TEST_F(RenderFixture, BoundsCoverTheRotatedQuad) {
    Object& o = Object::create("sprite");
    o.transform().setPosition({1, 2, 0});
    o.transform().setLocalScale({2, 1, 1});
    o.transform().setRotationZ(90);
    auto& r = o.addComponent<SpriteRenderer>(square("bottom", {0.5f, 0.f}));
    // Around the pivot the scaled box spans x -1 to 1 and y 0 to 1; a quarter turn takes (x, y) to
    // (-y, x), giving x -1 to 0 and y -1 to 1, and the position (1, 2) is then added.
    engine::Bounds b = r.bounds();
    // 2x1 box standing on its pivot, turned a quarter: 1 wide, 2 tall, to the left of x=1.
    EXPECT_TRUE(near(b.min, {0, 1}));
    EXPECT_TRUE(near(b.max, {1, 3}));
}

TEST_F(RenderFixture, SortingLayerNamesFollowDefinitionOrder) {
    engine::SortingLayers::define("Background");
    engine::SortingLayers::define("Effect");
    Object& a = Object::create("a");
    auto& front = a.addComponent<SpriteRenderer>(square());
    front.setSortingLayerName("Effect");
    Object& b = Object::create("b");
    auto& back = b.addComponent<SpriteRenderer>(square());
    back.setSortingLayerName("Background");
    // Added second and with a high order, this sprite would be drawn last if the layer did not
    // come first.
    back.sortingOrder = 50;
    const auto& list = frame();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.commands()[0].layer, engine::SortingLayers::index("Background"));
    EXPECT_EQ(list.commands()[1].layer, engine::SortingLayers::index("Effect"));
}

TEST_F(RenderFixture, UnknownSortingLayerIsDefaultWithOneWarning) {
    // In place before the name is set, so the warning counts whether it comes from the setter or
    // from a frame; the second frame shows it is not repeated.
    engine::LogCapture log;
    Object& o = Object::create("a");
    auto& r = o.addComponent<SpriteRenderer>(square());
    r.setSortingLayerName("Nowhere");
    frame();
    frame();
    EXPECT_EQ(r.sortingLayer(), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
}

TEST_F(RenderFixture, NoCameraDrawsNoWorldButStillOverlays) {
    Object& o = Object::create("sprite");
    o.addComponent<SpriteRenderer>(square());
    int id = render().addContributor([](engine::DrawList& list) {
        DrawCommand overlay;
        overlay.pass = 1;
        list.add(overlay);
    });
    camera->setEnabled(false);
    const auto& list = frame();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].pass, 1);
    render().removeContributor(id);
    EXPECT_EQ(frame().size(), 0u);
}

TEST_F(RenderFixture, OverlayContributorsAddAfterTheWorldOnes) {
    std::vector<int> calls;
    // Registered first on purpose: in registration order the calls would read 1, 0.
    const int overlay = render().addContributor([&](engine::DrawList&) { calls.push_back(1); },
                                                engine::DrawStage::Overlay);
    const int world = render().addContributor([&](engine::DrawList&) { calls.push_back(0); });
    frame();
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
    // The callbacks hold references to calls, so they are removed before it goes out of scope.
    render().removeContributor(overlay);
    render().removeContributor(world);
}

TEST_F(RenderFixture, ContributorCanRemoveItselfWhileDrawing) {
    int calls = 0;
    // Declared ahead of the callback, which captures it by reference and reads it only while
    // drawing, after addContributor() has returned the value.
    int id = 0;
    id = render().addContributor([&](engine::DrawList&) {
        ++calls;
        render().removeContributor(id);
    });
    frame();
    frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(RenderFixture, NullBackendKeepsTheFrameAndTheClearColour) {
    Object& o = Object::create("sprite");
    o.addComponent<SpriteRenderer>(square());
    frame();
    auto& null = static_cast<engine::NullRenderBackend&>(render().backend());
    EXPECT_EQ(null.lastDrawList().size(), 1u);
    EXPECT_EQ(null.lastClearColor(), camera->backgroundColor);
}

TEST_F(RenderFixture, ScreenshotRequestIsAnsweredOnItsFrame) {
    std::vector<std::int64_t> answered;
    render().requestScreenshot("/tmp/never.png", 2, [&](bool saved) {
        EXPECT_FALSE(saved) << "nothing is drawn headless";
        answered.push_back(engine::Time::frameCount());
    });
    engine::LogCapture log;
    // One frame more than the request waits for, so a second answer would show up in the list.
    runtime->runFrames(3);
    EXPECT_EQ(answered, std::vector<std::int64_t>{2});
}

} // namespace

namespace {

TEST_F(RenderFixture, LineRendererDrawsAQuadPerSegment) {
    Object& o = Object::create("laser");
    o.transform().setPosition({1, 0, 0});
    auto& line = o.addComponent<engine::LineRenderer>();
    line.width = 0.5f;
    line.setPosition(0, {0, 0, 0});
    line.setPosition(1, {2, 0, 0});
    const auto& list = frame();
    ASSERT_EQ(list.size(), 1u);
    const auto& points = list.commands()[0].points;
    ASSERT_EQ(points.size(), 4u);
    // Opposite corners of the quad: half the width is 0.25 * 72 = 18 px, so y runs from 342 to
    // 378, and x from 640 to 640 + 2 * 72 = 784. The object's own x of 1 has no part in it,
    // because positions start out in world space.
    EXPECT_TRUE(near(points[0], {640, 342}));
    EXPECT_TRUE(near(points[2], {784, 378}));

    line.useWorldSpace = false;
    EXPECT_TRUE(near(frame().commands()[0].points[0], {712, 342})) << "local points follow the object";
    line.positions.resize(1);
    EXPECT_EQ(frame().size(), 0u) << "one point is no line";
}

} // namespace
