/*
 * Checks placement arithmetic and the object tree: world and local positions, rotation and scale
 * down a chain of parents, reparenting, sibling order and component lookup. Each test builds a
 * small tree under its own Runtime and compares with values that can be worked out by hand.
 * Positions and scales go through expectNear, as rotation leaves small float errors.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

using engine::Object;
using engine::Vec3;

namespace {

// Each axis may be off by 0.0001. A rotation by 90 degrees, for instance, need not give an exact
// zero.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct PlacementCase {
    const char* name;
    Vec3 parentPos, parentEuler, parentScale, childLocal;
    Vec3 expectedWorld;
};

// GoogleTest finds this by argument type and prints the case name in failures. It has to be in the
// same namespace as the struct to be found.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }


class ChildPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ChildPlacement, WorldPositionAndBack) {
    engine::Runtime runtime;
    const auto& c = GetParam();
    Object& parent = Object::create("p");
    parent.transform().setPosition(c.parentPos);
    parent.transform().setLocalEulerAngles(c.parentEuler);
    parent.transform().setLocalScale(c.parentScale);
    Object& child = Object::create("c", &parent);
    child.transform().setLocalPosition(c.childLocal);
    expectNear(child.transform().position(), c.expectedWorld);
    // Goes the other way: setting the world position has to undo the parent's translation,
    // rotation and scale and arrive back at the starting local position.
    child.transform().setPosition(c.expectedWorld);
    expectNear(child.transform().localPosition(), c.childLocal);
}

// World position is the parent position plus the rotated, scaled local one. In Scale, x is 1 + 2 *
// 1 = 3 and y is 0 + 3 * 1 = 3. In RotateZ90 the x axis turns onto the y axis. In
// MirrorByYRotation a half turn makes x negative, so 5 - 2 = 3.
INSTANTIATE_TEST_SUITE_P(
    Core, ChildPlacement,
    ::testing::Values(PlacementCase{"Translate", {1, 2, 0}, {}, {1, 1, 1}, {3, 4, 0}, {4, 6, 0}},
                      PlacementCase{"RotateZ90", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
                      PlacementCase{"Scale", {1, 0, 0}, {}, {2, 3, 1}, {1, 1, 0}, {3, 3, 0}},
                      PlacementCase{"MirrorByScale", {0, 0, 0}, {}, {-1, 1, 1}, {2, 1, 0}, {-2, 1, 0}},
                      PlacementCase{"MirrorByYRotation", {5, 0, 0}, {0, 180, 0}, {1, 1, 1}, {2, 1, 0}, {3, 1, 0}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(Transform, EulerAndLossyScaleFollowTheChain) {
    engine::Runtime runtime;
    Object& parent = Object::create("p");
    parent.transform().setLocalEulerAngles({0, 0, 30});
    parent.transform().setLocalScale({-2, 1, 1});
    Object& child = Object::create("c", &parent);
    child.transform().setLocalEulerAngles({0, 0, 350});
    // 30 + 350 = 380, which is reported as 20. The mirrored parent scale must not disturb the
    // angle.
    EXPECT_NEAR(child.transform().eulerAngles().z, 20.f, 1e-4f);
    child.transform().setRotationZ(90);
    // The call sets the world angle, so the local one is what remains after the parent's: 90 - 30
    // = 60.
    EXPECT_NEAR(child.transform().localRotationZ(), 60.f, 1e-4f);
    child.transform().setLocalScale({0.5f, 2, 1});
    // Scales multiply axis by axis along the chain: -2 * 0.5 = -1, 1 * 2 = 2 and 1 * 1 = 1.
    expectNear(child.transform().lossyScale(), {-1, 2, 1});
}

TEST(Transform, ReparentKeepsWorldOrLocalPlacement) {
    engine::Runtime runtime;
    Object& a = Object::create("a");
    a.transform().setPosition({10, 0, 0});
    Object& b = Object::create("b");
    b.transform().setPosition({1, 1, 0});
    // By default the world position is kept, so the local x becomes 1 - 10 = -9.
    b.transform().setParent(&a.transform());
    expectNear(b.transform().position(), {1, 1, 0});
    expectNear(b.transform().localPosition(), {-9, 1, 0});
    // With false the local values are kept instead. The object was at local x -9, and without a
    // parent that is now its world position, so it jumps.
    b.transform().setParent(nullptr, false);
    expectNear(b.transform().position(), {-9, 1, 0});
}

TEST(Transform, ParentingUnderOwnDescendantIsRefused) {
    engine::Runtime runtime;
    Object& a = Object::create("a");
    Object& b = Object::create("b", &a);
    Object& c = Object::create("c", &b);
    // Tried with the grandchild, the child and the object itself. Accepting any of them would
    // close a loop in the tree, and a walk up the parents would never end.
    a.transform().setParent(&c.transform());
    a.transform().setParent(&b.transform());
    a.transform().setParent(&a.transform());
    EXPECT_EQ(b.transform().parent(), &a.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
}

TEST(Transform, SiblingOrderAndFind) {
    engine::Runtime runtime;
    Object& root = Object::create("root");
    Object& x = Object::create("x", &root);
    Object::create("y", &root);
    Object& z = Object::create("z", &root);
    Object::create("deep", &z);
    // The children were x, y, z and are now z, x, y. Moving x last then gives z, y, x, so x has
    // index 2.
    z.transform().setAsFirstSibling();
    EXPECT_EQ(root.transform().child(0).object().name(), "z");
    x.transform().setAsLastSibling();
    EXPECT_EQ(x.transform().siblingIndex(), 2);
    // A slash steps down one level. A path that matches nothing gives null, not the nearest match.
    ASSERT_NE(root.transform().find("z/deep"), nullptr);
    EXPECT_EQ(root.transform().find("z/none"), nullptr);
}

class Tagged final : public engine::Component {};

TEST(Components, LookupsInChildrenAndParents) {
    engine::Runtime runtime;
    Object& root = Object::create("root");
    Object& mid = Object::create("mid", &root);
    Object& leaf = Object::create("leaf", &mid);
    auto& onLeaf = leaf.addComponent<Tagged>();
    auto& onRoot = root.addComponent<Tagged>();
    // The search begins with the object itself, so root finds its own component before the one on
    // leaf. The lookup through parents works the same way for leaf.
    EXPECT_EQ(root.getComponentInChildren<Tagged>(), &onRoot);
    EXPECT_EQ(mid.getComponentInChildren<Tagged>(), &onLeaf);
    EXPECT_EQ(leaf.getComponentInParent<Tagged>(), &onLeaf);
    EXPECT_EQ(mid.getComponentInParent<Tagged>(), &onRoot);
    // Only mid is switched off, but leaf below it becomes inactive with it. Lookups skip both
    // unless true is passed.
    mid.setActive(false);
    EXPECT_EQ(mid.getComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(mid.getComponentInChildren<Tagged>(true), &onLeaf);
    EXPECT_EQ(root.getComponentsInChildren<Tagged>().size(), 1u);
    EXPECT_EQ(root.getComponentsInChildren<Tagged>(true).size(), 2u);
}

} // namespace
