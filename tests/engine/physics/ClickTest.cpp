/*
 * Checks how pointer presses and releases become mouse-down and click callbacks on colliders.
 * Gestures are queued on the Input singleton, scene.step() runs the frame that handles them, and
 * each ClickLog appends what it heard to a journal shared by the scene's objects. The journal is
 * then compared in order with the expected lines.
 */
#include "engine/core/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointerClickListener2D.h"
#include "tests/engine/physics/PhysicsScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

class ClickLog final : public engine::Component, public engine::PointerClickListener2D {
public:
    // The journal is held by reference, so tests declare it before the scene that owns this
    // component.
    explicit ClickLog(std::vector<std::string>& journal) : journal_(journal) {}
    void onMouseDown() override { journal_.push_back(object().name() + ".down"); }
    void onMouseUpAsButton() override { journal_.push_back(object().name() + ".click"); }

private:
    std::vector<std::string>& journal_;
};

struct Gesture {
    int pointer;
    bool down;
    Vec2 pixels;
};

struct ClickCase {
    const char* name;
    // One inner list per frame, queued in order before that frame's step. An empty list is a frame
    // without input, as in HoldThenRelease.
    std::vector<std::vector<Gesture>> frames;
    std::vector<std::string> expected;
};

// Pixels are hundredths of a unit: "Coin" covers pixels 150..250, "Chest" 350..450 (both y
// 150..250) and "Lid", nearer the camera, overlaps the chest's right half.
class Clicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(Clicks, PressAndReleaseOverTheSameCollider) {
    std::vector<std::string> journal;
    physics_test::PhysicsScene scene;
    // Only the coin is a trigger, so the cases cover clicks on both triggers and solids.
    for (auto [name, x, z] : {std::tuple{"Coin", 2.f, 0.f}, {"Chest", 4.f, 0.f}, {"Lid", 4.5f, -1.f}}) {
        engine::Object& o = scene.spawn({name, {x, 2.f}, std::string(name) == "Coin"});
        // The spawn position has no depth, so z is set here. The lid's -1 puts it in front of the
        // chest.
        o.transform().setPosition({x, 2.f, z});
        o.addComponent<ClickLog>(journal);
    }
    for (const auto& frame : GetParam().frames) {
        for (const Gesture& g : frame) {
            if (g.down) {
                engine::Input::instance().pointerDown(g.pointer, g.pixels);
            } else {
                engine::Input::instance().pointerUp(g.pointer, g.pixels);
            }
        }
        scene.step();
    }
    EXPECT_EQ(journal, GetParam().expected);
}

// At x 420 both chest and lid are hit and the lid wins. At 370 and 380 only the chest is under the
// pointer, since the lid starts at 400. TwoFingers releases in the opposite order to the presses,
// which shows that each pointer keeps its own pressed collider.
INSTANTIATE_TEST_SUITE_P(
    Physics, Clicks,
    ::testing::Values(
        ClickCase{"TapInOneFrame", {{{0, true, {200, 200}}, {0, false, {210, 190}}}}, {"Coin.down", "Coin.click"}},
        ClickCase{"HoldThenRelease", {{{0, true, {200, 200}}}, {}, {{0, false, {200, 200}}}}, {"Coin.down", "Coin.click"}},
        ClickCase{"ReleasedElsewhere", {{{0, true, {200, 200}}}, {{0, false, {600, 200}}}}, {"Coin.down"}},
        ClickCase{"PressedOnNothing", {{{0, true, {600, 200}}}, {{0, false, {200, 200}}}}, {}},
        ClickCase{"DraggedToAnother", {{{0, true, {200, 200}}}, {{0, false, {380, 200}}}}, {"Coin.down"}},
        ClickCase{"NearestTheCameraWins", {{{0, true, {420, 200}}, {0, false, {420, 200}}}}, {"Lid.down", "Lid.click"}},
        ClickCase{"TwoFingers",
                  {{{0, true, {200, 200}}, {1, true, {370, 200}}}, {{1, false, {370, 200}}, {0, false, {200, 200}}}},
                  {"Coin.down", "Chest.down", "Chest.click", "Coin.click"}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(ClickMapping, TheCameraSetsTheScreenToWorldMapping) {
    std::vector<std::string> journal;
    physics_test::PhysicsScene scene;
    scene.spawn({"Coin", {0.f, 0.f}}).addComponent<ClickLog>(journal);
    auto& world = engine::Runtime::current().system<engine::PhysicsWorld>();
    world.setScreenToWorld([](Vec2 p) { return Vec2{(p.x - 640.f) / 72.f, (p.y - 360.f) / 72.f}; });
    // This maps to about (0.14, -0.14), inside the unit coin at the origin. The default mapping
    // would give (6.5, 3.5) and miss it.
    engine::Input::instance().clickAt({650.f, 350.f});
    scene.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Coin.down", "Coin.click"}));
    // Passing null brings back the default of a hundred pixels per unit.
    world.setScreenToWorld(nullptr);
    EXPECT_EQ(world.screenToWorld({250.f, 100.f}), (Vec2{2.5f, 1.f}));
}

TEST(ClickMapping, ADisabledListenerOrColliderGetsNoClick) {
    std::vector<std::string> journal;
    physics_test::PhysicsScene scene;
    engine::Object& coin = scene.spawn({"Coin", {2.f, 2.f}});
    auto& log = coin.addComponent<ClickLog>(journal);
    // The full click made while the listener is off must leave no line, so the only down expected
    // comes from the later press.
    log.setEnabled(false);
    engine::Input::instance().clickAt({200.f, 200.f});
    scene.step();
    log.setEnabled(true);
    engine::Input::instance().pointerDown(0, {200.f, 200.f});
    scene.step();
    // The press has already been heard. Turning the collider off before the release means there is
    // nothing under the pointer to complete the click.
    scene.collider("Coin").setEnabled(false);
    engine::Input::instance().pointerUp(0, {200.f, 200.f});
    scene.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Coin.down"}));
}

} // namespace
