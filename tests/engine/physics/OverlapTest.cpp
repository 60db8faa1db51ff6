/*
 * Table-driven tests for overlap queries and collider placement, with single tests for debug
 * drawing and for NaN or infinite input. Each test builds its own scene, and with it a runtime,
 * before it calls the static Physics2D functions, so the tables hold callables that run inside the
 * test body rather than ready results. The overlap and placement tables run twice, once with
 * colliders as created and once with them set as fast movers, and both runs must find the same
 * colliders.
 */
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Collider2D;
using engine::Physics2D;
using engine::Vec2;

// Box "A" at the origin, circle "B" at (3, 0) on layer "Enemy", trigger box "T" at (0, 3).
struct OverlapScene : physics_test::PhysicsScene {
    // Initialised after the base class and before the constructor body, which needs the layer
    // number to spawn "B".
    int enemyLayer = engine::Layers::define("Enemy");

    OverlapScene() {
        // The spawn order matters: result lists are compared in the order A, B, T, and the
        // single-result cases expect the oldest collider, "A".
        spawn({"A", {0.f, 0.f}});
        spawn({"B", {3.f, 0.f}, false, physics_test::Shape::Circle, enemyLayer});
        spawn({"T", {0.f, 3.f}, true});
    }
};

struct OverlapCase {
    const char* name;
    // Called only in the test body, because the parameter table is built before the scene exists.
    std::function<std::vector<Collider2D*>()> query;
    std::vector<std::string> expected;
};

// Keeps the order of the results, so a comparison checks order as well as content, and a failure
// prints names instead of pointers.
std::vector<std::string> names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (auto* c : colliders) out.push_back(c->object().name());
    return out;
}

// Lets single-result queries share the table with the list queries: a null result becomes an empty
// list, which matches an expected {}.
std::vector<Collider2D*> one(Collider2D* c) { return c ? std::vector<Collider2D*>{c} : std::vector<Collider2D*>{}; }

// The distances sit just either side of contact. From (1.5, 0) the right face of A at x = 0.5 and
// the left edge of B at x = 2.5 are both 1 away, so radius 1.01 finds both and 0.99 neither. The
// point (3.45, 0.45) is about 0.64 from the centre of B, outside its radius of 0.5 but inside its
// bounding square.
std::vector<OverlapCase> overlapCases() {
    // The mask is looked up when a query runs, since "Enemy" is defined by the scene's
    // constructor.
    auto enemy = [] { return engine::Layers::mask({"Enemy"}); };
    return {
        {"PointInsideBox", [] { return one(Physics2D::overlapPoint({0.4f, -0.4f})); }, {"A"}},
        {"PointOnBoxEdge", [] { return one(Physics2D::overlapPoint({0.5f, 0.f})); }, {"A"}},
        {"PointJustOutsideBox", [] { return one(Physics2D::overlapPoint({0.501f, 0.f})); }, {}},
        {"PointInsideCircle", [] { return one(Physics2D::overlapPoint({3.3f, 0.3f})); }, {"B"}},
        {"PointInCircleBoundsButOutside", [] { return one(Physics2D::overlapPoint({3.45f, 0.45f})); }, {}},
        {"PointMasked", [enemy] { return one(Physics2D::overlapPoint({0.f, 0.f}, enemy())); }, {}},
        {"CircleTouchingTwo", [] { return Physics2D::overlapCircleAll({1.5f, 0.f}, 1.01f); }, {"A", "B"}},
        {"CircleShortOfBoth", [] { return Physics2D::overlapCircleAll({1.5f, 0.f}, 0.99f); }, {}},
        {"CircleOnlyEnemies", [enemy] { return Physics2D::overlapCircleAll({1.5f, 0.f}, 1.01f, enemy()); }, {"B"}},
        {"CircleSingleIsTheOldest", [] { return one(Physics2D::overlapCircle({1.5f, 1.5f}, 3.f)); }, {"A"}},
        {"CircleHitsTriggers", [] { return Physics2D::overlapCircleAll({0.f, 1.5f}, 1.01f); }, {"A", "T"}},
        {"CircleSkipsTriggersOnRequest",
         [] {
             // Set within the query, once the scene is up. The same circle finds A and T in the
             // row above; without triggers only A is left.
             Physics2D::setQueriesHitTriggers(false);
             return Physics2D::overlapCircleAll({0.f, 1.5f}, 1.01f);
         },
         {"A"}},
        {"BoxBetweenMisses", [] { return Physics2D::overlapBoxAll({1.5f, 0.f}, {1.9f, 0.5f}, 0.f); }, {}},
        // Turned upright, the long thin box stands in the gap between all three.
        {"BoxTurnedUpright", [] { return Physics2D::overlapBoxAll({1.5f, 1.5f}, {4.f, 0.2f}, 90.f); }, {}},
        {"BoxTurnedDiagonal", [] { return Physics2D::overlapBoxAll({1.5f, 1.5f}, {4.5f, 0.2f}, 135.f); }, {"B", "T"}},
        {"BoxSingleIsTheOldest", [] { return one(Physics2D::overlapBox({2.f, 0.f}, {3.2f, 0.2f}, 0.f)); }, {"A"}},
    };
}

class Overlaps : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(Overlaps, FindTheExpectedColliders) {
    OverlapScene scene;
    EXPECT_EQ(names(GetParam().query()), GetParam().expected);
}

// Repeats the table after switching all three colliders, which must change neither the hits nor
// their order.
TEST_P(Overlaps, FindTheExpectedFastMovers) {
    OverlapScene scene;
    for (const char* name : {"A", "B", "T"}) scene.collider(name).setFastMover(true);
    EXPECT_EQ(names(GetParam().query()), GetParam().expected);
}

// The case name becomes part of the test name, so it must be unique in its table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Physics, Overlaps, ::testing::ValuesIn(overlapCases()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Placement of a collider on a transformed object, checked by points just in and just out.
struct PlacementCase {
    const char* name;
    // Creates the one collider of the case and returns it; the caller must have a scene alive
    // first.
    std::function<Collider2D&(physics_test::PhysicsScene&)> build;
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
    // Expected world-space box around the shape, compared to within 1e-4.
    engine::Bounds bounds;
};

std::vector<PlacementCase> placementCases() {
    using engine::BoxCollider2D;
    using engine::CircleCollider2D;
    using engine::Object;
    return {
        {"OffsetBox",
         [](auto&) -> Collider2D& {
             Object& o = Object::create("o");
             o.transform().setPosition({1.f, 1.f, 0.f});
             // Size 2 by 1 with offset (1, 0) from position (1, 1) puts the centre at (2, 1), so
             // the box covers x 1 to 3 and y 0.5 to 1.5.
             return o.addComponent<BoxCollider2D>(Vec2{2.f, 1.f}, Vec2{1.f, 0.f});
         },
         {{1.05f, 1.f}, {2.95f, 1.45f}},
         {{0.95f, 1.f}, {3.05f, 1.f}, {2.f, 1.55f}},
         {{1.f, 0.5f}, {3.f, 1.5f}}},
        {"ScaledAndTurnedBox",
         [](auto&) -> Collider2D& {
             Object& o = Object::create("o");
             o.transform().setLocalScale({2.f, 1.f, 1.f});
             // Scale applies before rotation: the unit box becomes 2 wide and 1 high, then the
             // quarter turn makes it 1 wide and 2 high.
             o.transform().setRotationZ(90.f);
             return o.addComponent<BoxCollider2D>(Vec2{1.f, 1.f});
         },
         {{0.f, 0.95f}, {0.45f, -0.95f}},
         {{0.f, 1.05f}, {0.55f, 0.f}},
         {{-0.5f, -1.f}, {0.5f, 1.f}}},
        {"MirroredOffset",
         [](auto&) -> Collider2D& {
             Object& o = Object::create("o");
             // A negative scale mirrors the offset too, so the centre moves from x = 2 to x = -2.
             o.transform().setLocalScale({-1.f, 1.f, 1.f});
             return o.addComponent<BoxCollider2D>(Vec2{1.f, 1.f}, Vec2{2.f, 0.f});
         },
         {{-2.f, 0.f}, {-1.55f, 0.45f}},
         {{2.f, 0.f}, {-1.45f, 0.f}},
         {{-2.5f, -0.5f}, {-1.5f, 0.5f}}},
        {"FlippedAboutY",
         [](auto&) -> Collider2D& {
             Object& o = Object::create("o");
             // Half a turn about Y maps x to -x, giving the same placement in the plane as the
             // mirrored case.
             o.transform().setLocalEulerAngles({0.f, 180.f, 0.f});
             return o.addComponent<BoxCollider2D>(Vec2{1.f, 1.f}, Vec2{2.f, 0.f});
         },
         {{-2.f, 0.f}},
         {{2.f, 0.f}},
         {{-2.5f, -0.5f}, {-1.5f, 0.5f}}},
        {"ChildOfScaledParent",
         [](auto&) -> Collider2D& {
             Object& parent = Object::create("p");
             parent.transform().setPosition({5.f, 0.f, 0.f});
             parent.transform().setLocalScale({3.f, 3.f, 1.f});
             Object& child = Object::create("c", &parent);
             // The local position is scaled by the parent: 5 + 3 * 1 = 8. The radius grows as
             // well, 0.5 * 3 = 1.5, so the circle spans x 6.5 to 9.5.
             child.transform().setLocalPosition({1.f, 0.f, 0.f});
             return child.addComponent<CircleCollider2D>(0.5f);
         },
         {{8.f, 1.45f}, {9.45f, 0.f}},
         {{8.f, 1.55f}, {6.45f, 0.f}},
         {{6.5f, -1.5f}, {9.5f, 1.5f}}},
        {"CircleTakesTheLargerScale",
         [](auto&) -> Collider2D& {
             Object& o = Object::create("o");
             // A circle stays round under uneven scale by using the larger magnitude: radius 1 * 2
             // = 2. The offset keeps its sign change, 1 * -2 = -2, so y runs from -4 to 0.
             o.transform().setLocalScale({1.f, -2.f, 1.f});
             return o.addComponent<CircleCollider2D>(1.f, Vec2{0.f, 1.f});
         },
         {{0.f, -3.9f}, {1.9f, -2.f}},
         {{0.f, 0.1f}, {2.1f, -2.f}},
         {{-2.f, -4.f}, {2.f, 0.f}}},
        {"ZeroScaleStaysAPoint",
         [](auto&) -> Collider2D& {
             Object& o = Object::create("o");
             // The shape does not vanish: it keeps a half extent of about 0.001, so its centre is
             // still found while a point 0.01 away is not.
             o.transform().setLocalScale({0.f, 0.f, 1.f});
             return o.addComponent<BoxCollider2D>(Vec2{1.f, 1.f});
         },
         {{0.f, 0.f}},
         {{0.01f, 0.f}},
         {{-1e-3f, -1e-3f}, {1e-3f, 1e-3f}}},
    };
}

class Placements : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placements, ShapeFollowsTheTransform) {
    const PlacementCase& c = GetParam();
    physics_test::PhysicsScene scene;
    // The collider is alone in the scene, so a point query must give exactly this collider or
    // null. No step runs in between; the first query has to pick up the transform by itself.
    Collider2D& collider = c.build(scene);
    for (Vec2 p : c.inside) EXPECT_EQ(Physics2D::overlapPoint(p), &collider) << p.x << "," << p.y;
    for (Vec2 p : c.outside) EXPECT_EQ(Physics2D::overlapPoint(p), nullptr) << p.x << "," << p.y;
    engine::Bounds b = collider.bounds();
    EXPECT_NEAR(b.min.x, c.bounds.min.x, 1e-4f);
    EXPECT_NEAR(b.min.y, c.bounds.min.y, 1e-4f);
    EXPECT_NEAR(b.max.x, c.bounds.max.x, 1e-4f);
    EXPECT_NEAR(b.max.y, c.bounds.max.y, 1e-4f);
}

TEST_P(Placements, FastMoverShapeFollowsTheTransform) {
    const PlacementCase& c = GetParam();
    physics_test::PhysicsScene scene;
    Collider2D& collider = c.build(scene);
    // Switched after the build, so the transform, size and offset already set must carry over.
    collider.setFastMover(true);
    for (Vec2 p : c.inside) EXPECT_EQ(Physics2D::overlapPoint(p), &collider) << p.x << "," << p.y;
    for (Vec2 p : c.outside) EXPECT_EQ(Physics2D::overlapPoint(p), nullptr) << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(Physics, Placements, ::testing::ValuesIn(placementCases()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Counts the draw calls by kind and ignores their geometry and colours.
struct CountingDraw final : engine::PhysicsDebugDraw {
    int boxes = 0, circles = 0, segments = 0;
    void drawBox(const std::array<Vec2, 4>&, engine::Color) override { ++boxes; }
    void drawCircle(Vec2, float, engine::Color) override { ++circles; }
    void drawSegment(Vec2, Vec2, engine::Color) override { ++segments; }
};

TEST(DebugDraw, DrawsEveryShapeAndEachContactPoint) {
    OverlapScene scene;
    // C covers 0 to 1 on both axes and overlaps the upper right quarter of A. It is the only
    // touching pair, so the two segments expected below belong to its contact points.
    scene.spawn({"C", {0.5f, 0.5f}});
    // The step comes before drawing so that the contact between A and C has been worked out.
    scene.step();
    CountingDraw draw;
    engine::Runtime::current().system<engine::PhysicsWorld>().debugDraw(draw);
    EXPECT_EQ(draw.boxes, 3);
    EXPECT_EQ(draw.circles, 1);
    EXPECT_EQ(draw.segments, 2);
}

TEST(DebugDraw, DrawsFastMoversAndTheirContactPoints) {
    OverlapScene scene;
    scene.spawn({"C", {0.5f, 0.5f}});
    scene.collider("B").setFastMover(true);
    // C is now a fast mover touching A, which is not one; the totals must equal those of the test
    // above.
    scene.collider("C").setFastMover(true);
    scene.step();
    CountingDraw draw;
    engine::Runtime::current().system<engine::PhysicsWorld>().debugDraw(draw);
    EXPECT_EQ(draw.boxes, 3);
    EXPECT_EQ(draw.circles, 1);
    EXPECT_EQ(draw.segments, 2);
}

TEST(NonFinite, ABrokenTransformLeavesAFastMoverWhereItWasWithOneWarning) {
    physics_test::PhysicsScene scene;
    engine::LogCapture log;
    scene.spawn({"A", {2.f, 0.f}});
    scene.spawn({"B", {2.5f, 0.f}}).getComponent<Collider2D>()->setFastMover(true);
    // The first step records the valid placement and the contact that the later steps must keep.
    scene.step();
    scene.moveTo("B", {std::nanf(""), 0.f});
    scene.step();
    scene.step();
    // Two steps ran with the broken transform, yet the warning is given once and not every step.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(scene.journal.back(), "3 B.collisionStay(A)");
    // B still covers x 2 to 3. The point 2.8 lies beyond the right face of A at 2.5, so only B can
    // answer.
    EXPECT_EQ(Physics2D::overlapPoint({2.8f, 0.f}), &scene.collider("B"));
}

TEST(NonFinite, ABrokenTransformLeavesTheBodyWhereItWasWithOneWarning) {
    physics_test::PhysicsScene scene;
    engine::LogCapture log;
    scene.spawn({"A", {2.f, 0.f}});
    scene.spawn({"B", {2.5f, 0.f}});
    scene.step();
    float nan = std::nanf("");
    scene.moveTo("A", {nan, 0.f});
    // Both objects are broken in different ways, A by position and B by scale, which accounts for
    // the two warnings over two steps.
    scene.object("B").transform().setLocalScale({std::numeric_limits<float>::infinity(), 1.f, 1.f});
    scene.step();
    scene.step();
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(scene.journal.back(), "3 B.collisionStay(A)");
    // A still covers x 1.5 to 2.5 and B starts at 2, so 1.6 tests A alone.
    EXPECT_EQ(Physics2D::overlapPoint({1.6f, 0.f}), &scene.collider("A"));
    EXPECT_FALSE(Physics2D::raycast({nan, 0.f}, {1.f, 0.f}, 5.f));
    EXPECT_FALSE(Physics2D::raycast({0.f, 0.f}, {nan, 0.f}, 5.f));
    EXPECT_EQ(Physics2D::overlapCircle({nan, 0.f}, 1.f), nullptr);
    // Unlike a NaN centre, a NaN width does not empty the query: its centre (2, 0) is the centre
    // of A, which is still found.
    EXPECT_EQ(Physics2D::overlapBox({2.f, 0.f}, {nan, 1.f}, 0.f), &scene.collider("A"));
}

} // namespace
