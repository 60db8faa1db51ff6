/*
 * Checks the everyday behaviour of Prefs: values come back unchanged, getters do not convert
 * between types, deletions last, the write-ahead log stays bounded, and the single instance
 * follows the data folder. Most tests write inside an inner scope or through a temporary, so that
 * the destructor closes the store, and then open the same path again. This separates what was
 * saved in the file from what was only held in memory. The instance test depends on order, since
 * it sets the data folder before asking for the instance and resets the instance after changing
 * the folder.
 */
#include "engine/core/Paths.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::TempFolder;

struct RoundTrip {
    std::string key;
    PrefsValue value;
};

// Odd keys and values, each of which would break a statement built by splicing text into SQL.
std::vector<RoundTrip> roundTrips() {
    constexpr float fmax = std::numeric_limits<float>::max();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The type of each literal picks the kind stored: 0 is an int and 0.f a float. The floats
    // include the extremes, where a detour through decimal text could lose bits. Percent and
    // underscore are wildcards in SQL's LIKE, so such keys must match only themselves.
    return {
        {"zero", 0},
        {"one", 1},
        {"minus one", -1},
        {"int min", std::numeric_limits<int>::min()},
        {"int max", std::numeric_limits<int>::max()},
        {"it's", 123456789},
        {"float zero", 0.f},
        {"float minus zero", -0.f},
        {"a\"b\"", 1.5f},
        {"semi;colon", -3.25f},
        {"0.1", 0.1f},
        {"float max", fmax},
        {"float lowest", -fmax},
        {"float min normal", std::numeric_limits<float>::min()},
        {"float denormal", std::numeric_limits<float>::denorm_min()},
        {"float epsilon", std::numeric_limits<float>::epsilon()},
        {"infinity", inf},
        {"minus infinity", -inf},
        {"100%", std::string()},
        {"_%_", std::string("plain")},
        {"'); DROP TABLE prefs; --", std::string("'); DROP TABLE prefs; --")},
        {"quotes", std::string("it's \"quoted\" `twice`")},
        {"percent", std::string("100% %s %d %%")},
        {"whitespace", std::string("line\nbreak\ttab\r ")},
        {"h\xC3\xA9ros.\xE5\x90\x8D\xE5\x89\x8D", std::string("h\xC3\xA9ros \xF0\x9F\x97\xA1 \xE5\x8B\x87\xE8\x80\x85")},
        {"", std::string("the empty key")},
        {"long", std::string(100000, 'x')},
    };
}

// A variant holds one alternative at a time, so just one of the three tests succeeds and one
// setter runs.
void setValue(Prefs& prefs, const std::string& key, const PrefsValue& value) {
    if (const int* i = std::get_if<int>(&value)) prefs.setInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) prefs.setFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) prefs.setString(key, *s);
}

// Floats compare by bits, so that -0 and 0 differ and a rounding would show.
void expectValue(const Prefs& prefs, const std::string& key, const PrefsValue& value) {
    SCOPED_TRACE("key \"" + key + "\"");
    // A failed ASSERT leaves only this helper, so the caller goes on with the next key.
    ASSERT_TRUE(prefs.hasKey(key));
    if (const int* i = std::get_if<int>(&value)) {
        // Flipping the lowest bit gives a default that always differs from the expected value and
        // cannot overflow: for 2147483647 it is 2147483646. The defaults 42 and "default" below do
        // not occur in the table either, so a getter that falls back is noticed.
        EXPECT_EQ(prefs.getInt(key, *i ^ 1), *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs.getFloat(key, 42.f)), std::bit_cast<std::uint32_t>(*f));
    } else {
        EXPECT_EQ(prefs.getString(key, "default"), std::get<std::string>(value));
    }
}

TEST(Prefs, ValuesRoundTripInSessionAndAfterReopen) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    {
        Prefs prefs(path);
        for (const auto& [key, value] : roundTrips()) setValue(prefs, key, value);
        // Reading starts only after every key is set, so two odd keys that were mixed up would
        // show.
        for (const auto& [key, value] : roundTrips()) expectValue(prefs, key, value);
    }
    Prefs reopened(path);
    EXPECT_TRUE(reopened.isPersistent());
    for (const auto& [key, value] : roundTrips()) expectValue(reopened, key, value);
}

TEST(Prefs, NanSurvivesReopenAsNan) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    // SQLite turns a bound NaN into NULL, so a NaN does not survive as an ordinary number column
    // would suggest.
    Prefs(path).setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs reopened(path);
    // NaN is unequal even to itself, so it is tested with isnan. The default of 1 would fail the
    // test.
    EXPECT_TRUE(std::isnan(reopened.getFloat("nan", 1.f)));
}

TEST(Prefs, ReadingAnotherTypeGivesTheDefault) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    // An empty optional means that the getter of that type must return its default.
    struct Stored {
        std::string key;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        std::optional<std::string> asString;
    };
    const std::vector<Stored> table{
        {"int", 7, std::nullopt, std::nullopt},
        {"float", std::nullopt, 2.5f, std::nullopt},
        {"string", std::nullopt, std::nullopt, std::string("7")},
        {"missing", std::nullopt, std::nullopt, std::nullopt},
    };
    // No getter converts: the key "string" holds the text "7", yet getInt gives -99. The same
    // table is checked in the session and after reopening.
    auto expectTable = [&](const Prefs& prefs) {
        for (const auto& row : table) {
            SCOPED_TRACE(row.key);
            EXPECT_EQ(prefs.getInt(row.key, -99), row.asInt.value_or(-99));
            EXPECT_EQ(prefs.getFloat(row.key, -9.5f), row.asFloat.value_or(-9.5f));
            EXPECT_EQ(prefs.getString(row.key, "def"), row.asString.value_or("def"));
            EXPECT_EQ(prefs.hasKey(row.key), row.key != "missing");
        }
    };
    {
        Prefs prefs(path);
        prefs.setInt("int", 7);
        prefs.setFloat("float", 2.5f);
        prefs.setString("string", "7");
        expectTable(prefs);
    }
    expectTable(Prefs(path));
}

TEST(Prefs, SetReplacesTheTypeOfAKey) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    {
        Prefs prefs(path);
        prefs.setInt("level", 3);
        prefs.setString("level", "forest");
        // The old int must be gone, not merely hidden behind the string, so the default comes
        // back.
        EXPECT_EQ(prefs.getInt("level", -1), -1);
        EXPECT_EQ(prefs.getString("level"), "forest");
    }
    Prefs reopened(path);
    EXPECT_EQ(reopened.getInt("level", -1), -1);
    EXPECT_EQ(reopened.getString("level"), "forest");
}

TEST(Prefs, DeleteKeyRemovesOnlyThatKeyForGood) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    {
        Prefs prefs(path);
        prefs.setInt("gone", 1);
        prefs.setInt("kept", 2);
        prefs.deleteKey("gone");
        // Deleting a key that does not exist must neither fail nor disturb the others.
        prefs.deleteKey("never set");
        EXPECT_FALSE(prefs.hasKey("gone"));
        EXPECT_EQ(prefs.getInt("gone", 5), 5);
        EXPECT_EQ(prefs.getInt("kept"), 2);
    }
    Prefs reopened(path);
    EXPECT_FALSE(reopened.hasKey("gone"));
    EXPECT_EQ(reopened.getInt("kept"), 2);
}

TEST(Prefs, DeleteAllEmptiesTheStoreForGood) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    {
        Prefs prefs(path);
        prefs.setInt("a", 1);
        prefs.setString("b", "two");
        prefs.deleteAll();
        EXPECT_FALSE(prefs.hasKey("a"));
        EXPECT_FALSE(prefs.hasKey("b"));
        // Set after deleteAll and expected after reopening, so the two must reach the file in the
        // order they were called.
        prefs.setFloat("after", 3.f);
    }
    Prefs reopened(path);
    EXPECT_FALSE(reopened.hasKey("a"));
    EXPECT_FALSE(reopened.hasKey("b"));
    EXPECT_EQ(reopened.getFloat("after"), 3.f);
}

TEST(Prefs, WriteAheadLogStaysSmall) {
    const struct {
        const char* name;
        bool flushEachSet;
        std::uintmax_t maxLogBytes;
    } table[] = {
        {"flushed at every set", true, 1u << 20},
        // SQLite's automatic checkpoint at a thousand pages still bounds it.
        {"never flushed", false, 5u << 20},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string path = folder.file("prefs.sqlite");
        Prefs prefs(path);
        // 3000 writes go round only 500 keys, so the log keeps growing while the store itself
        // stays small. The bounds are 1 MiB and 5 MiB; a thousand pages of 4096 bytes come to
        // about 4 MB, which leaves some room.
        for (int i = 0; i < 3000; ++i) {
            prefs.setInt("key" + std::to_string(i % 500), i);
            if (row.flushEachSet) prefs.flush();
        }
        // Measured while the store is open, because SQLite removes the log when the last
        // connection closes cleanly, and file_size throws for a missing file.
        EXPECT_LE(std::filesystem::file_size(path + "-wal"), row.maxLogBytes);
    }
}

// The game's store is a single instance; leave none open and no data folder set for the next test.
class PrefsInstance : public ::testing::Test {
protected:
    // Runs after a failed assertion too. The instance goes first, so the store is closed before
    // the folder setting is cleared.
    void TearDown() override {
        Prefs::resetInstance();
        Paths::reset();
    }
};

TEST_F(PrefsInstance, LivesInTheDataFolderAndFollowsItsChanges) {
    TempFolder first;
    TempFolder second;
    Paths::setDataDir(first.path().string());
    Prefs::instance().setInt("coins", 10);
    EXPECT_EQ(Prefs::instance().path(), first.file("prefs.sqlite"));
    // Drops the instance, so the next call opens the store again and the 10 has to come from the
    // file.
    Prefs::resetInstance();
    EXPECT_EQ(Prefs::instance().getInt("coins"), 10);

    Paths::setDataDir(second.path().string());
    // The reset makes the next call build a store from the new folder, which starts without the
    // first folder's coins.
    Prefs::resetInstance();
    EXPECT_EQ(Prefs::instance().path(), second.file("prefs.sqlite"));
    EXPECT_FALSE(Prefs::instance().hasKey("coins"));
}

} // namespace
} // namespace engine
