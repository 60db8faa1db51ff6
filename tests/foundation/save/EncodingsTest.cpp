/*
 * Pins down the stored form of flags, numbers, lists, 64-bit values and dates, and what comes back
 * when that form is damaged. Each test works from both ends: store() plants or inspects the raw
 * entry, while PlayerPrefsX and DateTimeText write or read the typed value. Saved data counts as
 * outside input, so an unreadable entry yields the caller's default and an error in the log. For
 * lists and dates the tests also check that the bad text stays in the store.
 */
#include "engine/core/Log.h"
#include "foundation/save/DateTimeText.h"
#include "foundation/save/PlayerPrefsX.h"
#include "support/SaveFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;

namespace {

class EncodingsTest : public save_test::SaveFixture {};

TEST_F(EncodingsTest, FlagIsTrueOnlyForAStoredOne) {
    struct Row {
        const char* what;
        // Writes the raw entry in the row's own type. The absent rows write nothing, which leaves
        // the answer to the default.
        std::function<void(engine::Prefs&)> store;
        // The rows for 0, 2, -1 and text pass true, so reading false proves that the stored value
        // was used and not the default.
        bool defaultValue;
        bool expected;
    };
    const Row table[] = {
        {"1", [](engine::Prefs& p) { p.setInt("flag", 1); }, false, true},
        {"0", [](engine::Prefs& p) { p.setInt("flag", 0); }, true, false},
        {"2", [](engine::Prefs& p) { p.setInt("flag", 2); }, true, false},
        {"-1", [](engine::Prefs& p) { p.setInt("flag", -1); }, true, false},
        {"text 1", [](engine::Prefs& p) { p.setString("flag", "1"); }, true, false},
        {"absent, default false", [](engine::Prefs&) {}, false, false},
        {"absent, default true", [](engine::Prefs&) {}, true, true},
    };
    for (const auto& row : table) {
        // Each row begins with an empty store; otherwise the absent rows would read the entry of
        // the row before.
        store().deleteAll();
        row.store(store());
        EXPECT_EQ(PlayerPrefsX::GetBool("flag", row.defaultValue), row.expected) << row.what;
    }
    PlayerPrefsX::SetBool("flag", true);
    EXPECT_EQ(store().getInt("flag"), 1);
    PlayerPrefsX::SetBool("flag", false);
    EXPECT_EQ(store().getInt("flag"), 0);
}

// Numbers are outside input too: one hand-edited into another type still reads when it is a
// number, with a warning; anything else reads as the default, with an error.
TEST_F(EncodingsTest, HandEditedNumbersReadAsNumbersOrLoggedDefaults) {
    struct Row {
        const char* what;
        std::function<void(engine::Prefs&)> store;
        int expectedInt;
        // Kept apart from the integer because 2.5 is a good float but no int: GetInt gives the
        // default 7, GetFloat gives 2.5.
        float expectedFloat;
        // Empty means that neither a warning nor an error may appear, as for a proper int or an
        // absent key.
        std::optional<LogLevel> logged;
    };
    // Conversion is all or nothing: text 120 and float 120.0 both give 120, but "12abc" gives the
    // default 7 and not its leading 12.
    const Row table[] = {
        {"int", [](engine::Prefs& p) { p.setInt("n", 120); }, 120, 120.f, std::nullopt},
        {"absent", [](engine::Prefs&) {}, 7, 7.f, std::nullopt},
        {"text number", [](engine::Prefs& p) { p.setString("n", "120"); }, 120, 120.f, LogLevel::Warning},
        {"whole float", [](engine::Prefs& p) { p.setFloat("n", 120.f); }, 120, 120.f, LogLevel::Warning},
        {"text", [](engine::Prefs& p) { p.setString("n", "12abc"); }, 7, 7.f, LogLevel::Error},
        {"truncated text", [](engine::Prefs& p) { p.setString("n", ""); }, 7, 7.f, LogLevel::Error},
        {"fraction", [](engine::Prefs& p) { p.setFloat("n", 2.5f); }, 7, 2.5f, LogLevel::Error},
    };
    for (const auto& row : table) {
        store().deleteAll();
        row.store(store());
        // The capture opens after the entry is planted and is counted before GetFloat runs, so it
        // holds the lines of GetInt alone.
        engine::LogCapture log;
        EXPECT_EQ(PlayerPrefsX::GetInt("n", 7), row.expectedInt) << row.what;
        if (row.logged) {
            EXPECT_EQ(log.count(*row.logged), 1) << row.what;
        } else {
            EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Warning), 0) << row.what;
        }
        EXPECT_FLOAT_EQ(PlayerPrefsX::GetFloat("n", 7.f), row.expectedFloat) << row.what;
    }
}

TEST_F(EncodingsTest, IntListsAreJoinedByColons) {
    struct Row {
        std::vector<int> list;
        std::string stored;
        // Empty means no list came back. The first row expects that even though "9" is passed as
        // the default, so a stored empty list differs from an absent key.
        std::optional<std::vector<int>> readBack;
    };
    const Row table[] = {
        {{}, "", std::nullopt},
        {{5}, "5", std::vector<int>{5}},
        {{1, 2, 3}, "1:2:3", std::vector<int>{1, 2, 3}},
        {{-4, 0, std::numeric_limits<int>::max()}, "-4:0:2147483647", std::vector<int>{-4, 0, 2147483647}},
    };
    for (const auto& row : table) {
        PlayerPrefsX::SetList("list", row.list);
        EXPECT_EQ(store().getString("list"), row.stored);
        EXPECT_EQ(PlayerPrefsX::GetList("list", "9"), row.readBack) << row.stored;
    }
    // The default is written in the same colon form and parsed like stored text: "7:8" gives 7 and
    // 8. Without one, an absent key gives no list.
    EXPECT_EQ(PlayerPrefsX::GetList("absent", "7:8"), (std::vector<int>{7, 8}));
    EXPECT_EQ(PlayerPrefsX::GetList("absent"), std::nullopt);
}

TEST_F(EncodingsTest, FloatListsReadBackExactly) {
    // 0.1f and 1e-7f are not exact in binary, so comparing for equality demands that the text
    // carry enough digits to restore the same float.
    const std::vector<float> values{0.1f, -2.5f, 1e-7f, 3.f};
    PlayerPrefsX::SetList("floats", values);
    EXPECT_EQ(PlayerPrefsX::GetListFloat("floats"), values);
    // One bad element discards the whole list: the good 0.5 is dropped as well, and the default
    // 1.5 comes back with a single error.
    store().setString("floats", "0.5:x");
    engine::LogCapture log;
    EXPECT_EQ(PlayerPrefsX::GetListFloat("floats", "1.5"), std::vector<float>{1.5f});
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(EncodingsTest, BadListTextReadsAsTheDefaultAndStaysStored) {
    // Signs, spaces and prefixes that a lenient parser would accept are refused, as are empty
    // elements in the middle or at either end. 99999999999 has the right form but exceeds the int
    // limit of 2147483647.
    for (const char* bad : {"1:x:3", "1::2", ":1", "1:", " 1", "1.5", "+1", "99999999999", "0x10"}) {
        store().setString("list", bad);
        engine::LogCapture log;
        EXPECT_EQ(PlayerPrefsX::GetList("list", "1:2"), (std::vector<int>{1, 2})) << bad;
        // Without a default the same bad text gives no list, so callers must check the result
        // before using it.
        EXPECT_EQ(PlayerPrefsX::GetList("list"), std::nullopt) << bad;
        EXPECT_TRUE(log.contains(LogLevel::Error, "\"list\"")) << bad;
        EXPECT_EQ(store().getString("list"), bad);
    }
}

TEST_F(EncodingsTest, LongsAreSplitIntoTwoIntKeys) {
    // The values sit around the 32-bit border. 0xFFFFFFFF is the awkward one: its low half reads
    // as int -1, and joining the halves with sign extension would wipe out the zero high half.
    const std::int64_t table[] = {0, 1, -1, 0xFFFFFFFFll, 0x100000000ll, -0x123456789ll,
                                  std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    for (std::int64_t value : table) {
        PlayerPrefsX::SetLong("long", value);
        EXPECT_EQ(PlayerPrefsX::GetLong("long"), value);
        int low = 0;
        int high = 0;
        PlayerPrefsX::SplitLong(value, low, high);
        EXPECT_EQ(store().getInt("long_lowBits"), low);
        EXPECT_EQ(store().getInt("long_highBits"), high);
    }
    int low = 0;
    int high = 0;
    // -2 is all ones except for the last bit, so the low half is 0xFFFFFFFE, or -2, and the high
    // half is 0xFFFFFFFF, or -1.
    PlayerPrefsX::SplitLong(-2, low, high);
    EXPECT_EQ(low, -2);
    EXPECT_EQ(high, -1);
    // An absent half comes from the default.
    store().setInt("half_lowBits", 5);
    // The stored low half is 5 and the default supplies the high half 7, which join to
    // 0x700000005.
    EXPECT_EQ(PlayerPrefsX::GetLong("half", 0x700000000ll), 0x700000005ll);
    EXPECT_EQ(PlayerPrefsX::GetLong("none", -9), -9);
}

TEST_F(EncodingsTest, DatesAreTheDecimalBinaryFormWithTheirKind) {
    // A local time is converted to UTC before it is stored, so the expected text holds only in a
    // fixed zone.
    save_test::ZoneScope zone(save_test::kCentralEurope);
    struct Row {
        const char* what;
        DateTime time;
        const char* text;
    };
    // The top two bits carry the kind and the rest the ticks. The UTC row is 638448932960000000
    // ticks plus 2^62, which gives 5250134951387387904. An unspecified time adds nothing, so its
    // text is the plain tick count.
    const Row table[] = {
        {"UTC", DateTime::fromCivil(2024, 3, 1, 12, 34, 56, DateTimeKind::Utc), "5250134951387387904"},
        // Noon in summer is 10:00 UTC, stored under the local bit: a negative number.
        {"local", DateTime::fromCivil(2024, 7, 1, 12, 0, 0, DateTimeKind::Local), "-8584817788854775808"},
        {"unspecified midnight", DateTime::fromCivil(2024, 1, 15), "638408736000000000"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(DateTimeText::format(row.time), row.text) << row.what;
        const std::optional<DateTime> back = DateTimeText::parse(row.text);
        // Stops here when parsing fails, since the next lines dereference the result.
        ASSERT_TRUE(back) << row.what;
        EXPECT_EQ(back->ticks, row.time.ticks) << row.what;
        EXPECT_EQ(back->kind, row.time.kind) << row.what;

        PlayerPrefsX::SetDateTime("date", row.time, true);
        EXPECT_EQ(store().getString("date"), row.text);
        EXPECT_EQ(PlayerPrefsX::GetDateTime("date", now).ticks, row.time.ticks) << row.what;
    }
}

TEST_F(EncodingsTest, GarbageDateTextReadsAsTheDefaultAndStaysStored) {
    // The last: a local date out of range (found by the profile fuzzer), read without a line of
    // its own that would not name the key.
    const char* table[] = {"", "abc", "12abc", " 5", "1.5", "99999999999999999999", "3155378976000000000",
                           "-70000000000000000"};
    for (const char* bad : table) {
        EXPECT_FALSE(DateTimeText::parse(bad)) << bad;
        store().setString("date", bad);
        engine::LogCapture log;
        EXPECT_EQ(PlayerPrefsX::GetDateTime("date", now), now) << bad;
        EXPECT_TRUE(log.contains(LogLevel::Error, "\"date\"")) << bad;
        // Every captured line must name the key, so a message from the parser itself, which does
        // not know the key, would fail here.
        for (const auto& line : log.lines()) EXPECT_NE(line.text.find("\"date\""), std::string::npos) << line.text;
        EXPECT_EQ(store().getString("date"), bad);
    }
    EXPECT_EQ(PlayerPrefsX::GetDateTime("absent", now), now);
}

} // namespace
