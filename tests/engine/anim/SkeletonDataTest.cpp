/*
 * Checks how skeleton files become data, from good assets down to unreadable ones. Three levels of
 * failure are told apart: a bad field falls back to its default, a bad record is dropped while its
 * neighbours stay, and a file that gives no usable skeleton is replaced by a playable placeholder.
 * Sample assets and broken files go through SkeletonDataCache, while single bad records are parsed
 * straight from JSON text. LogCapture is created before each load, because the messages are part
 * of what is checked.
 */
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace engine {
namespace {

bool hasEvent(const Animation& animation, const std::string& name) {
    return std::any_of(animation.events.begin(), animation.events.end(), [&](const Event& e) { return e.name == name; });
}

struct SampleCase {
    const char* skeleton;
    std::vector<std::string> animations;
    std::vector<std::string> events; // of the first animation listed
};

// Uses the assets folder as it is configured, with no temporary copy. The cache is cleared on both
// sides so that the load happens, and logs, inside the test.
class SampleAssets : public ::testing::TestWithParam<SampleCase> {
protected:
    void SetUp() override { SkeletonDataCache::clear(); }
    void TearDown() override { SkeletonDataCache::clear(); }
};

TEST_P(SampleAssets, LoadCleanlyWithTheNamesTheGameUses) {
    const SampleCase& c = GetParam();
    LogCapture log;
    const auto data = SkeletonDataCache::get(c.skeleton);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
    // The placeholder has a single bone, so asking for more than two shows that real data was
    // loaded.
    EXPECT_GT(data->bones.size(), 2u);
    for (const auto& name : c.animations) EXPECT_NE(data->findAnimation(name), nullptr) << name;
    const Animation* first = data->findAnimation(c.animations.front());
    // Must stop the test here, since the event checks below dereference the pointer.
    ASSERT_NE(first, nullptr);
    for (const auto& name : c.events) EXPECT_TRUE(hasEvent(*first, name)) << name;
    // Compares shared pointers, so the second call has to return the same object and not an equal
    // copy.
    EXPECT_EQ(SkeletonDataCache::get(c.skeleton), data) << "cached";
}

INSTANTIATE_TEST_SUITE_P(SkeletonData, SampleAssets,
                         ::testing::Values(SampleCase{"sample_hero", {"attack1", "idle", "run", "die"}, {"start_attack", "end_attack"}},
                                           SampleCase{"sample_chest", {"open", "idle", "pre-open"}, {"on"}}),
                         [](const ::testing::TestParamInfo<SampleCase>& tp) { return std::string(tp.param.skeleton); });

// The check looks at what survived the parse, while the error fragment pins the message to the
// offending record or field.
struct BadRecordCase {
    const char* name;
    const char* json;
    const char* error; // a fragment of the logged error
    std::function<void(const SkeletonData&)> check;
};

class BadRecords : public ::testing::TestWithParam<BadRecordCase> {};

TEST_P(BadRecords, AreLoggedWithTheFieldAndSkipped) {
    const BadRecordCase& c = GetParam();
    LogCapture log;
    // The path is only a label for the messages here, as the text is parsed in memory and no file
    // is opened.
    const auto data = SkeletonJson::parse(nlohmann::json::parse(c.json), "bad", "Skeletons/bad.json");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Skeletons/bad.json")) << "names the file";
    // On failure this prints the first captured line, guarded because the log may be empty.
    EXPECT_TRUE(log.contains(LogLevel::Error, c.error)) << (log.lines().empty() ? "" : log.lines().front().text);
    c.check(*data);
}

// Most rows put a bad record beside good ones and check that only the bad one is lost. BadColour
// and WrongType differ: the bone is kept, and the field that could not be read gets its default,
// white for the colour and 0 for the length.
const BadRecordCase kBadRecords[] = {
    {"UnknownParent", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "torso"}, {"name": "hand", "parent": "arm"}]})",
     "unknown parent bone 'torso'",
     [](const SkeletonData& d) {
         // Dropping "arm" takes "hand" with it, because by then the parent that "hand" names does
         // not exist either. Only the root is left.
         ASSERT_EQ(d.bones.size(), 1u);
         EXPECT_EQ(d.bones[0].name, "root");
     }},
    {"DuplicateBone", R"({"bones": [{"name": "root"}, {"name": "root", "x": 3}]})", "duplicate bone name",
     [](const SkeletonData& d) { EXPECT_EQ(d.bones.size(), 1u); }},
    {"NegativeDuration",
     R"({"bones": [{"name": "root"}], "animations": {"idle": {"duration": 1}, "broken": {"duration": -1}}})",
     "animations 'broken': 'duration'",
     [](const SkeletonData& d) {
         EXPECT_NE(d.findAnimation("idle"), nullptr);
         EXPECT_EQ(d.findAnimation("broken"), nullptr);
     }},
    {"KeysOutOfOrder",
     R"({"bones": [{"name": "root"}], "animations": {"spin": {"bones": {"root": {"rotate": [
        {"time": 0, "value": 0}, {"time": 0.5, "value": 10}, {"time": 0.2, "value": 99}, {"time": 1, "value": 20}]}}}}})",
     "rotate[2]: key at 0.2 s is out of order",
     [](const SkeletonData& d) {
         const Animation* spin = d.findAnimation("spin");
         ASSERT_NE(spin, nullptr);
         ASSERT_EQ(spin->timelines.size(), 1u);
         // The key at 0.2 s comes after one at 0.5 s, so it alone is dropped. The keys at 0, 0.5
         // and 1 stay in rising order.
         EXPECT_EQ(spin->timelines[0].keys.size(), 3u);
         EXPECT_FLOAT_EQ(spin->duration, 1.f) << "the duration defaults to the last key";
     }},
    {"TimelineForUnknownBone",
     R"({"bones": [{"name": "root"}], "animations": {"wave": {"duration": 1, "bones": {"tail": {"rotate": [{"time": 0, "value": 5}]}}}}})",
     "bone 'tail': unknown bone",
     [](const SkeletonData& d) { EXPECT_TRUE(d.findAnimation("wave")->timelines.empty()); }},
    {"EventOutsideTheDuration",
     R"({"bones": [{"name": "root"}], "animations": {"hit": {"duration": 0.5, "events": [{"name": "late", "time": 2}, {"name": "attack", "time": 0.3}]}}})",
     "'late': 'time' must lie within",
     [](const SkeletonData& d) {
         const Animation* hit = d.findAnimation("hit");
         // "late" at 2 s lies beyond the 0.5 s duration and is dropped, while "attack" at 0.3 s
         // stays.
         ASSERT_EQ(hit->events.size(), 1u);
         EXPECT_EQ(hit->events[0].name, "attack");
     }},
    {"BadColour", R"({"bones": [{"name": "root", "color": "red"}]})", "bones[0] 'root': 'color' must be a colour",
     [](const SkeletonData& d) { EXPECT_EQ(d.bones[0].color, Color::white()); }},
    {"WrongType", R"({"bones": [{"name": "root", "length": "long"}]})", "'length' must be a number",
     [](const SkeletonData& d) { EXPECT_EQ(d.bones[0].length, 0.f); }},
    {"SkinForUnknownBone", R"({"bones": [{"name": "root"}], "skins": {"red": {"cape": {"color": "#FF0000"}}}})",
     "skins 'red' bone 'cape': unknown bone",
     [](const SkeletonData& d) { EXPECT_TRUE(d.findSkin("red")->overrides.empty()); }},
};

INSTANTIATE_TEST_SUITE_P(SkeletonData, BadRecords, ::testing::ValuesIn(kBadRecords),
                         [](const ::testing::TestParamInfo<BadRecordCase>& tp) { return std::string(tp.param.name); });

// Gives each test an empty skeleton folder, so a name without a written file is truly missing.
class BrokenFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zh-skeletons-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "Skeletons");
        Paths::setAssetsDir(root_.string());
        SkeletonDataCache::clear();
    }
    void TearDown() override {
        SkeletonDataCache::clear();
        Paths::reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Call this before the first get of the same name, since the cache keeps the result of a
    // failed load as well. Binary mode writes the text byte for byte.
    void write(const std::string& name, const std::string& content) {
        std::ofstream(root_ / "Skeletons" / (name + ".json"), std::ios::binary) << content;
    }
    fs::path root_;
};

TEST_F(BrokenFiles, FallBackToAPlayablePlaceholderNamingTheFile) {
    // The files fail at different depths: broken JSON syntax, valid JSON that is not an object,
    // and an object without bones. "missing" has no file at all.
    write("truncated", R"({"bones": [{"name": "root"})");
    write("list", R"([1, 2, 3])");
    write("boneless", R"({"bones": [], "animations": {"run": {"duration": 1}}})");
    for (const char* name : {"missing", "truncated", "list", "boneless"}) {
        SCOPED_TRACE(name);
        // A new capture for each name keeps an error from the previous round from satisfying this
        // one.
        LogCapture log;
        const auto data = SkeletonDataCache::get(name);
        EXPECT_TRUE(log.contains(LogLevel::Error, std::string("Skeletons/") + name + ".json"));
        EXPECT_EQ(data->name, name);
        ASSERT_EQ(data->bones.size(), 1u);
        AnimationState state(data);
        ASSERT_NE(state.setAnimation(0, "idle", true), nullptr);
        // Runs the looping track for 2.5 s to show that the placeholder can be updated, not just
        // created.
        state.update(2.5f);
        // Cleared so that the next count sees only the second get, which must return the cached
        // placeholder without trying the file again.
        log.clear();
        EXPECT_EQ(SkeletonDataCache::get(name), data);
        EXPECT_EQ(log.count(LogLevel::Error), 0) << "logged once";
    }
}

} // namespace
} // namespace engine
