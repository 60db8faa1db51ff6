/*
 * Checks the two registries that map a path to a builder function, and the extensions that can be
 * added to a template. The first suite runs the same tests on templates and scenes through a small
 * table of adapters, and tells which builder ran by the name of the object it made. The second
 * suite records each builder and extension call in a journal and compares the order. Both
 * registries are static, so each fixture empties what it filled.
 */
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Object;

namespace {

// One of the two registries keyed by path: registers a builder that makes an object named
// `made`, and builds what the path holds.
struct RegistryCase {
    const char* name;
    std::function<bool(const std::string& path, std::string made)> add;
    // The runtime is passed for the sake of scenes, which are loaded through it. The templates
    // entry ignores it, so one test body serves both.
    std::function<void(engine::Runtime&, const std::string& path)> build;
};

const RegistryCase kRegistries[] = {
    {"Templates",
     [](const std::string& path, std::string made) {
         // The name is captured by copy because the builder is kept and runs long after add has
         // returned. A template hangs its parts under the root it is given, while the scene
         // builder below creates a free object.
         return engine::Templates::add(path, [made](Object& root) { Object::create(made, &root); });
     },
     [](engine::Runtime&, const std::string& path) { engine::Templates::instantiate(path); }},
    {"Scenes",
     [](const std::string& path, std::string made) {
         return engine::SceneManager::registerScene(path, [made](engine::Scene&) { Object::create(made); });
     },
     [](engine::Runtime& runtime, const std::string& path) { runtime.scenes().loadNow(path); }},
};

class PathRegistry : public ::testing::TestWithParam<RegistryCase> {
protected:
    void TearDown() override {
        engine::Templates::clear();
        engine::SceneManager::unregisterAll();
    }
    engine::Runtime runtime;
};

TEST_P(PathRegistry, ASecondRegistrationIsAnErrorNamingThePathAndTheFirstStays) {
    const std::string path = "Prefabs/Panel/Twice";
    engine::LogCapture log;
    EXPECT_TRUE(GetParam().add(path, "first"));
    // The first registration has to be silent, so that the error found further down can only come
    // from the second.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(GetParam().add(path, "second"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, path));
    // Building after the refusal shows by object name that the second builder did not replace the
    // first.
    GetParam().build(runtime, path);
    EXPECT_TRUE(engine::findObject("first"));
    EXPECT_FALSE(engine::findObject("second"));
}

TEST_P(PathRegistry, OtherPathsDoNotCollide) {
    engine::LogCapture log;
    EXPECT_TRUE(GetParam().add("Prefabs/A", "a"));
    // One path is a prefix of the other, so this would fail if paths were matched by their
    // beginning and not as a whole.
    EXPECT_TRUE(GetParam().add("Prefabs/AB", "ab"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Both, PathRegistry, ::testing::ValuesIn(kRegistries),
                         [](const auto& tp) { return std::string(tp.param.name); });

class TemplateExtension : public ::testing::Test {
protected:
    void SetUp() override {
        // The stored builder captures the fixture to reach its journal. Clearing the templates in
        // TearDown drops the builder while the fixture still exists.
        engine::Templates::add(kPath, [this](Object& root) {
            journal.push_back("base");
            Object::create("part", &root);
        });
    }
    void TearDown() override { engine::Templates::clear(); }

    static constexpr const char* kPath = "Prefabs/App/Root";
    engine::Runtime runtime;
    std::vector<std::string> journal;
};

TEST_F(TemplateExtension, ExtensionsRunAfterTheBuilderInTheOrderAdded) {
    engine::Templates::extend(kPath, [this](Object& root) {
        // The base builder's parts are there to build on.
        journal.push_back(root.transform().childCount() == 1 ? "first on base" : "first alone");
    });
    engine::Templates::extend(kPath, [this](Object&) { journal.push_back("second"); });
    Object* plain = engine::Templates::instantiate(kPath);
    // The second instance runs the whole chain again, so three journal entries per instance make
    // six. It also covers the overload that takes a position.
    Object* placed = engine::Templates::instantiate(kPath, {2.f, 3.f, 0.f});
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"base", "first on base", "second", "base", "first on base", "second"}));
    EXPECT_EQ(placed->transform().position().x, 2.f);
}

TEST_F(TemplateExtension, ExtendingAnUnknownPathIsAnErrorNamingIt) {
    engine::LogCapture log;
    // The path differs from the registered one by a single letter, the kind of slip that would
    // otherwise go unnoticed.
    EXPECT_FALSE(engine::Templates::extend("Prefabs/App/Rot", [this](Object&) { journal.push_back("lost"); }));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Prefabs/App/Rot"));
    engine::Templates::instantiate(kPath);
    // Only the base builder ran, so the refused extension was not attached to the similar path
    // either.
    EXPECT_EQ(journal, (std::vector<std::string>{"base"}));
}

TEST_F(TemplateExtension, RemovingATemplateDropsItsExtensions) {
    engine::Templates::extend(kPath, [this](Object&) { journal.push_back("extension"); });
    engine::Templates::remove(kPath);
    // Adding to a path that was removed is a fresh registration, not a duplicate, and it starts
    // without the old extension.
    engine::Templates::add(kPath, [this](Object&) { journal.push_back("again"); });
    engine::Templates::instantiate(kPath);
    EXPECT_EQ(journal, (std::vector<std::string>{"again"}));
}

} // namespace
