/*
 * Tests the Singleton base through an empty component. Instance returns the one found in the scene
 * or makes one when there is none, and it must look again after a scene change or in a new
 * runtime. Refs held across the change show that the old instance is really gone.
 */
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/helpers/Singleton.h"

#include <gtest/gtest.h>

using engine::Object;
using engine::Ref;

namespace {

class Director final : public Singleton<Director> {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::registerScene("Empty", [](engine::Scene&) {});
        // The object's name tells the scene's own instance from one made on demand.
        engine::SceneManager::registerScene("WithDirector",
                                            [](engine::Scene&) { Object::create("director").addComponent<Director>(); });
    }
    void TearDown() override { engine::SceneManager::unregisterAll(); }
    engine::Runtime runtime;
};

TEST_F(SingletonTest, MakesAnInstanceWhenTheSceneHasNoneAndKeepsIt) {
    runtime.scenes().loadNow("Empty");
    Director& made = Director::Instance();
    EXPECT_TRUE(made.isActiveAndEnabled());
    // The second call must return the same object, and the count confirms that no extra one was
    // made.
    EXPECT_EQ(&Director::Instance(), &made);
    EXPECT_EQ(engine::findObjectsOfType<Director>().size(), 1u);
}

TEST_F(SingletonTest, UsesTheScenesInstanceAndFindsTheNextSceneOne) {
    runtime.scenes().loadNow("WithDirector");
    Ref<Director> first(Director::Instance());
    EXPECT_EQ(first->object().name(), "director");
    // Loading the same scene again destroys the first director and builds another. Instance must
    // find that one and neither keep the old address nor add a third.
    runtime.scenes().loadNow("WithDirector");
    EXPECT_FALSE(first);
    Director& second = Director::Instance();
    EXPECT_EQ(second.object().name(), "director");
    EXPECT_EQ(engine::findObjectsOfType<Director>().size(), 1u);
}

TEST_F(SingletonTest, AnInstanceGoneWithItsSceneIsMadeAgain) {
    runtime.scenes().loadNow("Empty");
    Ref<Director> first(Director::Instance());
    runtime.scenes().loadNow("Empty");
    EXPECT_FALSE(first);
    EXPECT_TRUE(Director::Instance().isActiveAndEnabled());
}

// Unlike the bullet engine's managers, a second copy stays; the first found is the instance.
TEST_F(SingletonTest, ASecondCopyIsKeptAndTheFirstStaysTheInstance) {
    runtime.scenes().loadNow("WithDirector");
    Director& first = Director::Instance();
    // Added after Instance has already settled on the first copy; the step gives the engine a
    // frame in which it could have removed the second.
    auto& second = Object::create("second director").addComponent<Director>();
    runtime.step();
    EXPECT_TRUE(second.isActiveAndEnabled());
    EXPECT_EQ(&Director::Instance(), &first);
}

TEST(SingletonRuntime, ANewRuntimeHasItsOwnInstance) {
    Ref<Director> first;
    {
        // The block ends the session, so its director must be gone before the next runtime asks
        // for one.
        engine::Runtime session;
        first = &Director::Instance();
    }
    EXPECT_FALSE(first);
    engine::Runtime next;
    // This name, not "director", shows that the instance was made on demand.
    EXPECT_EQ(Director::Instance().object().name(), "Object");
}

} // namespace
