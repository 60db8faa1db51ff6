#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Physics2D;
using engine::Vec2;

// Ground: top face at y = 0, on layer "Ground". Hero: unit box resting on it, centre (0, 0.5).
// Mark: a trigger box centred at (0, 3). Ball: circle of radius 0.5 at (3, 0.5).
struct RayScene : physics_test::PhysicsScene {
    int groundLayer = engine::Layers::define("Ground");

    RayScene() {
        engine::Object& ground = spawn({"Ground", {0.f, -0.5f}, false, physics_test::Shape::Box, groundLayer});
        static_cast<engine::BoxCollider2D*>(ground.getComponent<engine::Collider2D>())->setSize({20.f, 1.f});
        spawn({"Hero", {0.f, 0.5f}});
        spawn({"Mark", {0.f, 3.f}, true});
        spawn({"Ball", {3.f, 0.5f}, false, physics_test::Shape::Circle});
    }
};

struct RayCase {
    const char* name;
    Vec2 origin;
    Vec2 direction;
    float distance;
    bool groundOnly;
    bool hitTriggers;
    bool startInColliders;
    const char* expected; // object name, or nullptr for no hit
    float expectedDistance;
    Vec2 expectedNormal;
};

// Checks a case with the named colliders set as fast movers.
void expectNearestHit(const RayCase& c, const std::vector<const char*>& fast) {
    RayScene scene;
    for (const char* name : fast) scene.collider(name).setFastMover(true);
    Physics2D::setQueriesHitTriggers(c.hitTriggers);
    Physics2D::setQueriesStartInColliders(c.startInColliders);
    std::uint32_t mask = c.groundOnly ? engine::Layers::mask({"Ground"}) : Physics2D::kAllLayers;
    engine::RaycastHit2D hit = Physics2D::raycast(c.origin, c.direction, c.distance, mask);
    if (!c.expected) {
        EXPECT_FALSE(hit) << hit.collider->object().name();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->object().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
    EXPECT_NEAR(hit.normal.x, c.expectedNormal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, c.expectedNormal.y, 1e-4f);
    Vec2 expectedPoint = c.origin + c.direction.normalized() * c.expectedDistance;
    EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-4f);
    if (c.distance > 0.f && c.distance < Physics2D::kInfinity) {
        EXPECT_NEAR(hit.fraction, c.expectedDistance / c.distance, 1e-4f);
    }
}

class Rays : public ::testing::TestWithParam<RayCase> {};

TEST_P(Rays, NearestHit) { expectNearestHit(GetParam(), {}); }

// Fast movers beside Box2D's bodies, and on their own.
TEST_P(Rays, NearestHitAmongFastMovers) {
    expectNearestHit(GetParam(), {"Hero", "Mark", "Ball"});
    expectNearestHit(GetParam(), {"Ground", "Hero", "Mark", "Ball"});
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Rays,
    ::testing::Values(
        // The hero's ground test: half its height down from its centre reaches the ground exactly.
        RayCase{"ExactlyFullLength", {0.f, 0.5f}, {0.f, -1.f}, 0.5f, true, true, true, "Ground", 0.5f, {0.f, 1.f}},
        RayCase{"JustShort", {0.f, 0.5f}, {0.f, -1.f}, 0.4999f, true, true, true, nullptr, 0.f, {}},
        RayCase{"ExactlyFullLengthFarAway", {7.f, 50.f}, {0.f, -1.f}, 50.f, true, true, true, "Ground", 50.f, {0.f, 1.f}},
        RayCase{"UnnormalisedDirection", {0.f, 0.5f}, {0.f, -4.f}, 0.5f, true, true, true, "Ground", 0.5f, {0.f, 1.f}},
        RayCase{"CircleAtFullLength", {0.f, 0.5f}, {1.f, 0.f}, 2.5f, false, true, false, "Ball", 2.5f, {-1.f, 0.f}},
        RayCase{"MaskSkipsTheHero", {0.f, 5.f}, {0.f, -1.f}, 10.f, true, true, true, "Ground", 5.f, {0.f, 1.f}},
        RayCase{"TriggersAreHit", {0.f, 5.f}, {0.f, -1.f}, 10.f, false, true, true, "Mark", 1.5f, {0.f, 1.f}},
        RayCase{"TriggersSkippedOnRequest", {0.f, 5.f}, {0.f, -1.f}, 10.f, false, false, true, "Hero", 4.f, {0.f, 1.f}},
        RayCase{"InfiniteByDefault", {0.f, 100.f}, {0.f, -1.f}, Physics2D::kInfinity, true, true, true, "Ground", 100.f,
                {0.f, 1.f}},
        RayCase{"StartingInsideHitsAtOnce", {0.f, 0.5f}, {0.f, -1.f}, 0.5f, false, true, true, "Hero", 0.f, {0.f, 1.f}},
        RayCase{"StartingInsideIgnoredOnRequest", {0.f, 0.5f}, {0.f, -1.f}, 2.f, false, true, false, "Ground", 0.5f,
                {0.f, 1.f}},
        // A pickup landing exactly on the ground still finds it.
        RayCase{"StartingOnTheSurface", {5.f, 0.f}, {0.f, -1.f}, 0.5f, true, true, true, "Ground", 0.f, {0.f, 1.f}},
        RayCase{"ZeroDirection", {0.f, 5.f}, {0.f, 0.f}, 10.f, false, true, true, nullptr, 0.f, {}}),
    [](const auto& tp) { return std::string(tp.param.name); });

// The pickup landing rule: snap the box bottom onto the hit, then ray half the box height down
// from its centre next step. Off-grid numbers make the ray end a rounding error away from the
// surface, on either side; it must find the ground every time.
TEST(Raycast, ASnappedBoxKeepsFindingTheGround) {
    physics_test::PhysicsScene scene;
    engine::Object& ground = scene.spawn({"Ground", {0.f, 0.f}});
    for (float groundY : {0.1f, 0.3f, 1.7f, -2.35f, 13.37f, -41.9f}) {
        for (float half : {0.35f, 0.61f, 1.23f, 0.077f}) {
            ground.transform().setPosition({0.f, groundY, 0.f});
            Physics2D::syncTransforms();
            auto first = Physics2D::raycast({0.2f, groundY + 5.f}, {0.f, -1.f}, 10.f);
            ASSERT_TRUE(first);
            float centre = first.point.y + half;
            auto hit = Physics2D::raycast({0.2f, centre}, {0.f, -1.f}, half);
            EXPECT_TRUE(hit) << "ground " << groundY << " half " << half;
        }
    }
}

// A pickup that fell off the world keeps casting its short ray millions of units down, where
// the ray rounds to a point: it finds nothing, and nothing asserts.
TEST(Raycast, AShortRayFarAwayRoundsToNothing) {
    RayScene scene;
    EXPECT_FALSE(Physics2D::raycast({0.f, -3.0e7f}, {0.f, -1.f}, 0.15f));
    EXPECT_TRUE(Physics2D::raycastAll({0.f, -3.0e7f}, {0.f, -1.f}, 0.15f).empty());
}

TEST(Raycast, AllHitsNearestFirst) {
    RayScene scene;
    auto hits = Physics2D::raycastAll({0.f, 5.f}, {0.f, -1.f}, 10.f);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Mark", "Hero", "Ground"}));
    EXPECT_TRUE(Physics2D::raycastAll({0.f, 5.f}, {0.f, -1.f}, 1.f).empty());
}

TEST(Raycast, AllHitsNearestFirstAmongFastMovers) {
    RayScene scene;
    scene.collider("Mark").setFastMover(true);
    scene.collider("Ground").setFastMover(true);
    auto hits = Physics2D::raycastAll({0.f, 5.f}, {0.f, -1.f}, 10.f);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->object().name());
    ASSERT_EQ(names, (std::vector<std::string>{"Mark", "Hero", "Ground"}));
    EXPECT_NEAR(hits[2].distance, 5.f, 1e-4f);
}

TEST(Raycast, RotatedBoxesAreHitOnTheirFaces) {
    RayScene scene;
    engine::Object& diamond = scene.spawn({"Diamond", {10.f, 3.f}});
    diamond.transform().setRotationZ(45.f);
    // The corner of a unit box turned 45 degrees sits sqrt(0.5) above its centre.
    auto hit = Physics2D::raycast({10.f, 5.f}, {0.f, -1.f}, 5.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->object().name(), "Diamond");
    EXPECT_NEAR(hit.distance, 2.f - std::sqrt(0.5f), 1e-4f);
}

TEST(Raycast, DisabledAndInactiveCollidersAreNotHit) {
    RayScene scene;
    scene.collider("Mark").setEnabled(false);
    EXPECT_EQ(Physics2D::raycast({0.f, 5.f}, {0.f, -1.f}, 10.f).collider, &scene.collider("Hero"));
    scene.object("Hero").setActive(false);
    EXPECT_EQ(Physics2D::raycast({0.f, 5.f}, {0.f, -1.f}, 10.f).collider, &scene.collider("Ground"));
    scene.object("Hero").setActive(true);
    EXPECT_EQ(Physics2D::raycast({0.f, 5.f}, {0.f, -1.f}, 10.f).collider, &scene.collider("Hero"));
}

// Moves its object, then casts straight through where it went.
class MoveThenCast final : public engine::Component {
public:
    bool inFixedStep = false;
    Vec2 to{};
    std::vector<std::string> hits;

    void fixedUpdate() override {
        if (inFixedStep) moveAndCast();
    }
    void update() override {
        if (!inFixedStep) moveAndCast();
    }

private:
    void moveAndCast() {
        transform().setPosition({to.x, to.y, 0.f});
        auto hit = Physics2D::raycast({to.x, to.y + 5.f}, {0.f, -1.f}, 10.f, engine::Layers::mask({"Default"}));
        hits.push_back(hit ? hit.collider->object().name() : "-");
    }
};

struct MoveCase {
    const char* name;
    bool inFixedStep;
    // A tap routed to the colliders queries early in the frame, before the mover.
    bool tapFirst;
};

class QueriesAfterMoving : public ::testing::TestWithParam<MoveCase> {};

TEST_P(QueriesAfterMoving, SeeTheNewPosition) {
    RayScene scene;
    engine::Object& mover = scene.spawn({"Mover", {-8.f, 0.5f}});
    auto& caster = mover.addComponent<MoveThenCast>();
    caster.inFixedStep = GetParam().inFixedStep;
    for (float x : {-5.f, -3.f}) {
        if (GetParam().tapFirst) engine::Input::instance().clickAt({-300.f, 50.f});
        caster.to = {x, 0.5f};
        scene.step();
    }
    EXPECT_EQ(caster.hits, (std::vector<std::string>{"Mover", "Mover"}));
    EXPECT_EQ(Physics2D::raycast({-3.f, 5.f}, {0.f, -1.f}, 10.f).collider, &scene.collider("Mover"));
}

INSTANTIATE_TEST_SUITE_P(Physics, QueriesAfterMoving,
                         ::testing::Values(MoveCase{"InFixedUpdate", true, false}, MoveCase{"InUpdate", false, false},
                                           MoveCase{"InUpdateAfterATap", false, true}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(Raycast, AFastMoverIsFoundWhereItMovedAndNotOnceDisabled) {
    RayScene scene;
    engine::Object& mover = scene.spawn({"Mover", {-8.f, 0.5f}});
    auto& caster = mover.addComponent<MoveThenCast>();
    mover.getComponent<engine::Collider2D>()->setFastMover(true);
    for (float x : {-5.f, -3.f}) {
        caster.to = {x, 0.5f};
        scene.step();
    }
    EXPECT_EQ(caster.hits, (std::vector<std::string>{"Mover", "Mover"}));
    EXPECT_EQ(Physics2D::raycast({-3.f, 5.f}, {0.f, -1.f}, 10.f).collider, &scene.collider("Mover"));
    caster.setEnabled(false);
    scene.collider("Mover").setEnabled(false);
    EXPECT_EQ(Physics2D::raycast({-3.f, 5.f}, {0.f, -1.f}, 10.f).collider, &scene.collider("Ground"));
}

TEST(Raycast, SyncTransformsShowsMovesAfterTheFirstQuery) {
    RayScene scene;
    scene.step();
    EXPECT_TRUE(Physics2D::raycast({-6.f, 5.f}, {0.f, -1.f}, 4.9f).collider == nullptr);
    scene.moveTo("Hero", {-6.f, 0.5f});
    // Same frame as the last query: still the old placement until synced.
    EXPECT_FALSE(Physics2D::raycast({-6.f, 5.f}, {0.f, -1.f}, 4.9f));
    Physics2D::syncTransforms();
    EXPECT_EQ(Physics2D::raycast({-6.f, 5.f}, {0.f, -1.f}, 4.9f).collider, &scene.collider("Hero"));
}

} // namespace
