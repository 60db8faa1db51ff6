/*
 * Exercises the journal that lies beside a store: when it exists, when a clean close removes it,
 * and how one left behind is replayed at the next open. Some tests write a journal directly
 * through PrefsJournal, then open a Prefs on the same path and see which groups took effect. They
 * let the PrefsJournal go out of scope first, because a journal still held makes the next Prefs
 * act as a second copy. keysInStoreFile tells rows that have reached the main file from rows that
 * are still only in SQLite's write-ahead log.
 */
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsJournal.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace engine {
namespace {

using test::TempFolder;

// Builds a group that holds a single Put.
PrefsGroup setting(const std::string& key, PrefsValue value) { return {{PrefsWrite::Kind::Put, key, std::move(value)}}; }

// The keys in the store file alone, its write-ahead log left out: read from a copy of the file.
std::vector<std::string> keysInStoreFile(const std::string& path) {
    const std::string copy = path + ".alone";
    // copy_file throws when the target exists, so a leftover copy has to go first.
    fs::remove(copy);
    fs::copy_file(path, copy);
    sqlite3* db = nullptr;
    std::vector<std::string> keys;
    EXPECT_EQ(sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    // If the table itself is still only in the log, the copy has no prefs table and the prepare
    // fails. The result is then an empty list, and finalizing the null statement does nothing.
    if (sqlite3_prepare_v2(db, "SELECT key FROM prefs ORDER BY key", -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    // Opening a database in write-ahead mode can create these two files beside it. Removing one
    // that is not there is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy + suffix);
    return keys;
}

// Stream buffer iterators take every byte as it is, whitespace included. A file that cannot be
// opened gives an empty string.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(PrefsJournal, TheStoresThreadCopiesTheLogIntoTheStoreFile) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    Prefs prefs(path);
    // Enough to be worth a copy at the save point: a few hundred pages.
    for (int i = 0; i < 200; ++i) prefs.setString("quest" + std::to_string(1000 + i), std::string(2000, 'q'));
    prefs.waitForWrites();
    // The writes are committed by now, but some rows are still only in the log, so the main file
    // alone shows fewer than 200.
    EXPECT_LT(keysInStoreFile(path).size(), 200u);
    // flush is the save point that starts the copy, and the wait after it lets the store's thread
    // finish before the file is read.
    prefs.flush();
    prefs.waitForWrites();
    const std::vector<std::string> keys = keysInStoreFile(path);
    // Must be an ASSERT, since front and back need a list that is not empty. Numbering from 1000
    // keeps the keys equally long, so text order is number order: quest1000 to quest1199.
    ASSERT_EQ(keys.size(), 200u);
    EXPECT_EQ(keys.front(), "quest1000");
    EXPECT_EQ(keys.back(), "quest1199");
}

TEST(PrefsJournal, CleanCloseLeavesNoJournal) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    {
        Prefs prefs(path);
        prefs.setInt("coins", 5);
        EXPECT_TRUE(fs::exists(PrefsJournal::pathFor(path)));
    }
    EXPECT_FALSE(fs::exists(PrefsJournal::pathFor(path)));
    // The helper ignores the log, so this also shows that closing moved the row into the main
    // file.
    EXPECT_EQ(keysInStoreFile(path), std::vector<std::string>{"coins"});
}

// A journal as a killed session leaves it: three groups, the last one overriding the first.
std::string journalOfThreeGroups(const std::string& path) {
    // The lock comes first, then start, then the appends.
    PrefsJournal journal;
    EXPECT_TRUE(journal.lock(path));
    journal.start({});
    journal.append(setting("coins", 10));
    journal.append({{PrefsWrite::Kind::Put, "name", std::string("Zorvex")}, {PrefsWrite::Kind::Erase, "old", {}}});
    journal.append(setting("coins", 30));
    // The bytes are read while the journal is still open, so each append must have reached the
    // file without the help of a close.
    return fileBytes(PrefsJournal::pathFor(path));
}

TEST(PrefsJournal, AKilledSessionsJournalIsSavedUpToItsDamage) {
    const struct {
        const char* name;
        std::function<std::string(std::string)> damage;
        int coins;  // -1: absent
        bool named;
        bool logged;
    } table[] = {
        {"whole", [](std::string b) { return b; }, 30, true, false},
        {"torn last group", [](std::string b) { return b.substr(0, b.size() - 3); }, 10, true, false},
        {"a byte of the second group changed",
         [](std::string b) {
             // This byte lies in the second group, and one flipped bit rejects that group. The
             // third is undamaged but comes after it, so it is not applied either: coins stays at
             // 10 instead of 30, and "old" is not erased.
             b[b.size() - 40] ^= 0x40;
             return b;
         },
         10, false, false},
        {"cut inside the header", [](std::string b) { return b.substr(0, 7); }, -1, false, true},
        {"not a journal", [](std::string b) { return "PNG" + b.substr(3); }, -1, false, true},
        {"empty", [](std::string) { return std::string(); }, -1, false, false},
    };
    // Replay stops at the first bad group and keeps those before it. Cutting 3 bytes loses only
    // the third group, so coins is 10 and the name is set. A torn tail or an empty file is passed
    // over silently, while a bad header brings a warning.
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string path = folder.file("prefs.sqlite");
        {
            // Stored beforehand so that the Erase in the second group has a key to remove.
            Prefs prefs(path);
            prefs.setInt("old", 1);
        }
        const std::string journal = journalOfThreeGroups(path);
        writeBytes(PrefsJournal::pathFor(path), row.damage(journal));
        LogCapture capture;
        {
            Prefs prefs(path);
            EXPECT_EQ(prefs.getInt("coins", -1), row.coins);
            EXPECT_EQ(prefs.getString("name"), row.named ? "Zorvex" : "");
            EXPECT_EQ(prefs.hasKey("old"), !row.named);
            EXPECT_EQ(capture.count(LogLevel::Warning) > 0, row.logged);
        }
        // Saved into the store for good, and the journal gone with the clean close.
        EXPECT_FALSE(fs::exists(PrefsJournal::pathFor(path)));
        // The journal is gone by now, so this value can only come from the store file.
        EXPECT_EQ(Prefs(path).getInt("coins", -1), row.coins);
    }
}

TEST(PrefsJournal, GroupsFromBeforeARestartAreNotReplayed) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    {
        PrefsJournal journal;
        ASSERT_TRUE(journal.lock(path));
        journal.start({});
        // Groups of one size, so the stale second one lies exactly where a read after the
        // restarted first would look.
        for (const char* key : {"key1", "key2", "key3"}) journal.append(setting(key, 1));
        // key4 takes the place of key1 at the front, and the groups of key2 and key3 remain whole
        // behind it. Being well formed is therefore not enough for a group to be replayed.
        journal.restartWith(setting("key4", 1));
    }
    Prefs prefs(path);
    EXPECT_TRUE(prefs.hasKey("key4"));
    for (const char* key : {"key1", "key2", "key3"}) EXPECT_FALSE(prefs.hasKey(key)) << key;
}

TEST(PrefsJournal, ASecondCopySeesTheFirstsWritesAndLeavesItsJournal) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    Prefs first(path);
    first.setInt("coins", 7);
    {
        LogCapture capture;
        Prefs second(path);
        // There is no wait before this, so a second copy must see even a write the first has only
        // just made.
        EXPECT_EQ(second.getInt("coins"), 7);
        EXPECT_TRUE(capture.contains(LogLevel::Warning, "another copy"));
        second.setInt("gems", 2);
    }
    // The journal belongs to the first copy, so closing the second must not remove it as a clean
    // close otherwise does.
    EXPECT_TRUE(fs::exists(PrefsJournal::pathFor(path)));
    first.setInt("coins", 8);
    first.waitForWrites();
    Prefs third(path);
    EXPECT_EQ(third.getInt("coins"), 8);
    // Written by the second copy, which had no journal of its own, and still saved.
    EXPECT_EQ(third.getInt("gems"), 2);
}

} // namespace
} // namespace engine
