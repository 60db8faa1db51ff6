/*
 * Checks what Prefs does on opening a store file that is damaged, unreadable or partly wrong. A
 * file it cannot use is moved to a name beginning with "prefs.sqlite.corrupt-", an error names
 * both paths, and an empty store starts at the old path. A sound database stays where it is: a
 * missing prefs table is added, and single bad rows are skipped with a warning. The helpers build
 * the damaged files, find the copies moved aside and look for the log line, and most tests then
 * write and reopen to show that the store saves again.
 */
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/RawDatabase.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace engine {
namespace {

using test::RawDatabase;
using test::TempFolder;

// Gives an empty string when the file is missing or may not be read.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The bytes are the same on every run, so a failure can be repeated. The product alone would
// repeat every 256 bytes; the shifted term changes every 128 bytes and breaks that up. The first
// two bytes are 17 and 148.
std::string noise(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 17) ^ (i >> 7));
    return bytes;
}

// A real store spanning many pages, closed cleanly so that everything is in the main file.
std::string realStoreBytes(const std::string& path) {
    {
        Prefs prefs(path);
        prefs.setInt("coins", 250);
        // 400 values of 200 bytes make 80,000 bytes, enough for the edits in damages() to hit the
        // middle of real data.
        for (int i = 0; i < 400; ++i) prefs.setString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    }
    return readFile(path);
}

// Leaves out the -wal and -shm companions, so the size of the result is the number of stores moved
// aside. The order is whatever the directory gives.
std::vector<std::string> keptCopies(const TempFolder& folder) {
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            kept.push_back(entry.path().string());
        }
    }
    return kept;
}

bool loggedMoveAside(const LogCapture& capture, const std::string& path, const std::string& aside) {
    for (const auto& line : capture.lines()) {
        // The new name begins with the store's own path, so a search for the bare path would match
        // it too. The space after the path makes sure the store itself is named.
        if (line.level == LogLevel::Error && line.text.find(path + " ") != std::string::npos &&
            line.text.find(aside) != std::string::npos) {
            return true;
        }
    }
    return false;
}

struct Damage {
    const char* name;
    // Leaves a damaged store at the path and returns its bytes.
    std::function<std::string(const std::string& path)> make;
};

std::vector<Damage> damages() {
    // The inner lambda keeps its own copy of the bytes, because it is called after damages() has
    // returned.
    auto written = [](std::string bytes) {
        return [bytes](const std::string& path) {
            writeFile(path, bytes);
            return bytes;
        };
    };
    // Writes a proper store through Prefs, applies the edit to its bytes and puts the result back
    // at the same path.
    auto realStoreEdited = [](std::function<void(std::string&)> edit) {
        return [edit](const std::string& path) {
            std::string bytes = realStoreBytes(path);
            edit(bytes);
            writeFile(path, bytes);
            return bytes;
        };
    };
    // The length 16 takes in the string's closing zero, which is part of SQLite's file signature,
    // and 16 + 4080 makes 4096 bytes. A cut at 60 falls inside the 100-byte database header. The
    // noise over bytes 4096 to 8191 leaves the header whole, so the damage lies deeper in the
    // file.
    return {
        {"text", written(std::string(100, '\n') + "this is not a preference store\n")},
        {"one byte", written("x")},
        {"binary noise", written(noise(8192))},
        {"database header then noise", written(std::string("SQLite format 3", 16) + noise(4080))},
        {"real store cut in half", realStoreEdited([](std::string& b) { b.resize(b.size() / 2); })},
        {"real store cut inside its header", realStoreEdited([](std::string& b) { b.resize(60); })},
        {"real store with noise over a page",
         realStoreEdited([](std::string& b) { b.replace(4096, 4096, noise(4096)); })},
        {"prefs table of another layout",
         [](const std::string& path) {
             // This is a valid database whose columns do not fit. The temporary connection closes
             // at the end of the statement, before the file is read.
             RawDatabase(path).exec("CREATE TABLE prefs (name TEXT, data BLOB)");
             return readFile(path);
         }},
    };
}

TEST(PrefsRecovery, DamagedStoreIsKeptAsideAndAFreshOneStarted) {
    for (const auto& damage : damages()) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        const std::string path = folder.file("prefs.sqlite");
        // Made before the capture, so messages from building the store are not counted.
        const std::string damagedBytes = damage.make(path);

        LogCapture capture;
        {
            Prefs prefs(path);
            EXPECT_TRUE(prefs.isPersistent());
            // The real stores held coins = 250, so finding the key would mean that old data was
            // carried over.
            EXPECT_FALSE(prefs.hasKey("coins"));
            const auto kept = keptCopies(folder);
            ASSERT_EQ(kept.size(), 1u);
            // Compared inside EXPECT_TRUE so that a failure does not print thousands of binary
            // bytes.
            EXPECT_TRUE(readFile(kept[0]) == damagedBytes) << "the kept copy differs from the damaged store";
            EXPECT_TRUE(loggedMoveAside(capture, path, kept[0]));
            prefs.setInt("coins", 5);
            EXPECT_EQ(prefs.getInt("coins"), 5);
        }
        // Drops the expected error about the move, so the count below covers only the reopening.
        capture.clear();
        Prefs reopened(path);
        EXPECT_EQ(reopened.getInt("coins"), 5);
        EXPECT_EQ(capture.count(LogLevel::Error), 0);
        EXPECT_EQ(keptCopies(folder).size(), 1u);
    }
}

TEST(PrefsRecovery, LogAndSharedMemoryFilesGoAsideWithTheStore) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    writeFile(path, noise(4096));
    // SQLite looks for a log under the store's name, so one left behind would lie beside the fresh
    // store as if it were its own.
    writeFile(path + "-wal", "old log");
    writeFile(path + "-shm", "old index");

    Prefs prefs(path);
    const auto kept = keptCopies(folder);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0] + "-wal"), "old log");
    EXPECT_EQ(readFile(kept[0] + "-shm"), "old index");
    prefs.setString("name", "fresh");
    EXPECT_EQ(Prefs(path).getString("name"), "fresh");
}

TEST(PrefsRecovery, StoresDamagedTwiceAreBothKept) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    for (const std::string bytes : {"first damage", "second damage"}) {
        // The second round overwrites the fresh store that the first one left. Both moves can fall
        // close together, so the kept names must still differ. The 200 filler bytes are cut off
        // again below.
        writeFile(path, std::string(200, '#') + bytes);
        Prefs prefs(path);
    }
    std::vector<std::string> contents;
    for (const auto& kept : keptCopies(folder)) contents.push_back(readFile(kept).substr(200));
    // Directory order is unspecified, so the contents are sorted before comparing.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST(PrefsRecovery, UnreadableStoreIsKeptAside) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    realStoreBytes(path);
    // Renaming a file needs rights on its folder, not on the file, so it can be moved aside
    // although it cannot be read.
    fs::permissions(path, fs::perms::none);

    LogCapture capture;
    Prefs prefs(path);
    EXPECT_TRUE(prefs.isPersistent());
    const auto kept = keptCopies(folder);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(loggedMoveAside(capture, path, kept[0]));
    prefs.setInt("coins", 5);
    EXPECT_EQ(Prefs(path).getInt("coins"), 5);
}

TEST(PrefsRecovery, DatabaseWithoutAPrefsTableGetsOneAndKeepsTheRest) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    RawDatabase(path).exec("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me')");

    LogCapture capture;
    // The temporary Prefs is destroyed at the end of the statement, which closes the store before
    // the next line opens it again.
    Prefs(path).setInt("coins", 5);
    EXPECT_EQ(Prefs(path).getInt("coins"), 5);
    EXPECT_EQ(capture.count(LogLevel::Error), 0);
    EXPECT_TRUE(keptCopies(folder).empty());
    RawDatabase(path).exec("SELECT text FROM notes");
}

TEST(PrefsRecovery, RowsWhoseValueDoesNotMatchTheirTypeAreSkipped) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    // Lets Prefs create the table, so the raw rows below go into the real layout.
    Prefs(path).setInt("good", 1);
    // The second text fills the type and value columns. 4294967296 is 2 to the power 32, so
    // cutting it to 32 bits would give a believable 0 instead of an error.
    const struct {
        const char* key;
        const char* typeAndValue;
    } bad[] = {
        {"int as text", "1, 'abc'"},
        {"int beyond 32 bits", "1, 4294967296"},
        {"float as text", "2, '1.5'"},
        {"string as int", "3, 5"},
        {"unknown type", "9, 1"},
    };
    {
        RawDatabase raw(path);
        for (const auto& row : bad) {
            raw.exec(std::string("INSERT INTO prefs VALUES ('") + row.key + "', " + row.typeAndValue + ")");
        }
    }

    LogCapture capture;
    Prefs prefs(path);
    EXPECT_EQ(prefs.getInt("good"), 1);
    EXPECT_TRUE(keptCopies(folder).empty());
    for (const auto& row : bad) {
        SCOPED_TRACE(row.key);
        EXPECT_FALSE(prefs.hasKey(row.key));
        EXPECT_TRUE(capture.contains(LogLevel::Warning, row.key));
        // The key may still be taken by the bad row, so this write has to replace it.
        prefs.setInt(row.key, 2);
    }
    Prefs reopened(path);
    for (const auto& row : bad) EXPECT_EQ(reopened.getInt(row.key), 2) << row.key;
}

} // namespace
} // namespace engine
