/*
 * Checks how bullets pass between the pool, which owns and reuses them, and the registry, which
 * lists the live ones in numbered slots. GetBullet activates a bullet and lists it, and
 * ReleaseBullet takes it off the list and leaves it inactive or destroys it. A release empties a
 * slot without closing the gap, so the slot count can be larger than the live count. Most tests
 * run in the BulletScene fixture, while the scene-placed pool builds its own runtime because it
 * must be the first pool there.
 */
#include "BulletScene.h"

#include "battle/bullets/VlyLinearShot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <vector>

namespace {

using bullet_test::BulletScene;
using bullet_test::kBullet;

class Pool : public BulletScene {
protected:
    VlyObjectPool& pool() { return VlyObjectPool::instance(); }
    VlyBulletManager& registry() { return VlyBulletManager::instance(); }
};

TEST_F(Pool, ReusesAnInactiveBulletBeforeMakingOne) {
    VlyBullet* first = pool().GetBullet(kBullet, {}, {});
    pool().ReleaseBullet(first);

    // The released bullet comes back with the new position and rotation applied, and nothing of
    // its last use may remain. The next call finds no inactive bullet left and has to make one.
    VlyBullet* again = pool().GetBullet(kBullet, {1.f, 2.f, 0.f}, {0.f, 0.f, 30.f});
    VlyBullet* fresh = pool().GetBullet(kBullet, {}, {});

    EXPECT_EQ(again, first);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(again->transform().localPosition(), (engine::Vec3{1.f, 2.f, 0.f}));
    EXPECT_FLOAT_EQ(again->transform().localRotationZ(), 30.f);
    EXPECT_TRUE(again->object().activeSelf());
}

TEST_F(Pool, SearchesFromTheNewestEntry) {
    std::vector<VlyBullet*> made;
    for (int i = 0; i < 3; ++i) made.push_back(pool().GetBullet(kBullet, {}, {}));
    pool().ReleaseBullet(made[0]);
    pool().ReleaseBullet(made[2]);
    // The middle bullet is still out and is passed over, so the search from the end meets made[2]
    // first and made[0] second.
    EXPECT_EQ(pool().GetBullet(kBullet, {}, {}), made[2]);
    EXPECT_EQ(pool().GetBullet(kBullet, {}, {}), made[0]);
}

TEST_F(Pool, ForceInstantiateAlwaysMakesANewBullet) {
    VlyBullet* first = pool().GetBullet(kBullet, {}, {});
    pool().ReleaseBullet(first);
    // The last argument skips the search, even though an inactive bullet is waiting.
    EXPECT_NE(pool().GetBullet(kBullet, {}, {}, true), first);
}

TEST_F(Pool, DropsEntriesDestroyedElsewhere) {
    VlyBullet* doomed = pool().GetBullet(kBullet, {}, {});
    pool().ReleaseBullet(doomed);
    engine::Object::destroy(&doomed->object());
    // Destruction is carried out by the frame, so the pool is left with an entry whose bullet no
    // longer exists. The next GetBullet has to pass it over and still return a usable bullet.
    frames(1);

    VlyBullet* next = pool().GetBullet(kBullet, {}, {});

    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->object().activeSelf());
    EXPECT_EQ(pool().GetActiveBulletsCount(), 1);
}

TEST_F(Pool, MissingOrUnknownTemplateGivesNothing) {
    engine::LogCapture capture;
    EXPECT_EQ(pool().GetBullet("", {}, {}), nullptr);
    EXPECT_EQ(pool().GetBullet("Test/NoSuchBullet", {}, {}), nullptr);
}

TEST_F(Pool, TemplateWithoutABulletGetsOne) {
    // This template adds no components, so the pool itself has to supply the VlyBullet and get it
    // listed in the registry.
    engine::Templates::add("Test/Plain", [](engine::Object&) {});
    VlyBullet* b = pool().GetBullet("Test/Plain", {}, {});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(registry().liveCount(), 1u);
    engine::Templates::remove("Test/Plain");
}

TEST_F(Pool, CreatePoolWarmsWithoutLeavingBulletsOut) {
    pool().CreatePool(kBullet, 5);
    EXPECT_EQ(pool().GetActiveBulletsCount(), 0);
    EXPECT_EQ(registry().liveCount(), 0u);
    std::vector<VlyBullet*> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(pool().GetBullet(kBullet, {}, {}));
    // The sixth request goes beyond the five warmed bullets, and the pool grows instead of
    // refusing.
    pool().GetBullet(kBullet, {}, {});
    EXPECT_EQ(pool().GetActiveBulletsCount(), 6);
    EXPECT_EQ(pool().GetActiveBulletsList(kBullet).size(), 6u);
}

TEST_F(Pool, ReleaseWithDestroyRemovesTheBullet) {
    VlyBullet* b = pool().GetBullet(kBullet, {}, {});
    engine::Ref<VlyBullet> ref(b);
    pool().ReleaseBullet(b, true);
    // The object is still there until the frame below, so a second release can reach it and must
    // change nothing.
    pool().ReleaseBullet(b, true);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(registry().liveCount(), 0u);
}

TEST_F(Pool, ReleasingAGoneBulletDoesNothing) {
    pool().ReleaseBullet(nullptr);
    VlyBullet* b = pool().GetBullet(kBullet, {}, {});
    pool().ReleaseBullet(b);
    // The second release finds the bullet already off the list, and the live count has to stay at
    // 0 instead of being lowered again.
    pool().ReleaseBullet(b);
    EXPECT_EQ(registry().liveCount(), 0u);
}

TEST_F(Pool, BulletsLiveUnderThePoolAtTheOrigin) {
    VlyBullet* b = pool().GetBullet(kBullet, {3.f, 1.f, 0.f}, {});
    EXPECT_EQ(b->object().parent(), &pool().object());
    EXPECT_EQ(b->transform().position(), (engine::Vec3{3.f, 1.f, 0.f}));
}

TEST_F(Pool, SecondPoolInASceneRemovesItself) {
    // Asking for the pool first settles which one is the shared instance. The later one then
    // requests the destruction of its own holder as soon as it is added.
    VlyObjectPool& first = pool();
    engine::Object& holder = engine::Object::create("second pool");
    holder.addComponent<VlyObjectPool>();
    EXPECT_TRUE(holder.destroyRequested());
    EXPECT_EQ(&pool(), &first);
}

// A pool placed in a scene before anything else pre-creates its list when it wakes.
TEST(PoolInScene, PreCreatesItsInitialList) {
    engine::Runtime runtime;
    engine::Templates::add(kBullet, [](engine::Object& root) { root.addComponent<VlyBullet>(); });
    engine::Object& holder = engine::Object::create("pool");
    // The holder is inactive while the component is added, so the pool does not wake before its
    // list is filled in. Activating it afterwards sets off the pre-creation.
    holder.setActive(false);
    auto& made = holder.addComponent<VlyObjectPool>();
    // The entry with an empty name is skipped, which leaves 3 children and not 5.
    made.m_initializePoolList = {{kBullet, 3}, {"", 2}};
    holder.setActive(true);

    EXPECT_EQ(&VlyObjectPool::instance(), &made);
    EXPECT_EQ(holder.children().size(), 3u);
    EXPECT_EQ(made.GetActiveBulletsCount(), 0);
    engine::Templates::remove(kBullet);
}

class Registry : public Pool {};

TEST_F(Registry, RemovedSlotsAreReusedFromTheFront) {
    std::vector<VlyBullet*> b;
    for (int i = 0; i < 4; ++i) b.push_back(pool().GetBullet(kBullet, {}, {}, true));
    // Slot 2 is emptied before slot 1, yet the next bullet goes to slot 1: the lowest free slot
    // wins, not the first or last one freed. The forced new bullet fills that gap, so the count
    // stays at 4.
    pool().ReleaseBullet(b[2]);
    pool().ReleaseBullet(b[1]);
    EXPECT_EQ(registry().slot(1), nullptr);
    EXPECT_EQ(registry().slot(2), nullptr);

    VlyBullet* next = pool().GetBullet(kBullet, {}, {}, true);

    EXPECT_EQ(registry().slot(1), next);
    EXPECT_EQ(registry().slotCount(), 4u);
}

TEST_F(Registry, ReleasingEveryBulletLeavesOnlyEmptySlots) {
    for (int i = 0; i < 5; ++i) shoot(1.f, 0.f);
    // The sweep empties the slots but keeps all five, and the next shot starts again from slot 0.
    registry().RemoveAllBulletAppear();
    EXPECT_EQ(registry().liveCount(), 0u);
    EXPECT_EQ(registry().slotCount(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(registry().slot(i), nullptr);

    VlyBullet& next = shoot(1.f, 0.f);
    EXPECT_EQ(registry().slot(0), &next);
}

TEST_F(Registry, AddingTwiceListsOnce) {
    VlyBullet* b = pool().GetBullet(kBullet, {}, {});
    // GetBullet has already listed the bullet, so these are the second and third attempts to add
    // it.
    registry().AddBullet(*b);
    registry().AddBullet(*b);
    EXPECT_EQ(registry().liveCount(), 1u);
}

} // namespace
