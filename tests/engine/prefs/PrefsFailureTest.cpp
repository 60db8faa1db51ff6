/*
 * Checks that a Prefs store goes on working in memory when its writes cannot reach the disk. One
 * suite opens stores at paths where no file can be made, and expects an error naming the path,
 * setters and getters that still agree, and no file afterwards. The other opens a good store and
 * then holds SQLite's write lock from a second connection, so the failures come after a successful
 * open. Each LogCapture is made before the action whose messages it checks.
 */
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/RawDatabase.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

namespace fs = std::filesystem;

namespace engine {
namespace {

using test::RawDatabase;
using test::TempFolder;

struct Unwritable {
    const char* name;
    // Returns a store path in a place where no store file can be made.
    std::function<std::string(const TempFolder&)> place;
    // True where only permission bits stand in the way. Root is not bound by those, so the test is
    // skipped for it.
    bool rootCanWrite;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const Unwritable& place, std::ostream* out) { *out << place.name; }

class PrefsUnwritable : public ::testing::TestWithParam<Unwritable> {};

TEST_P(PrefsUnwritable, RunsInMemoryAndLogsAnError) {
    if (GetParam().rootCanWrite && ::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    TempFolder folder;
    // The call also puts the obstacle in place, such as the file or the changed permissions, so it
    // must come before Prefs opens the path.
    const std::string path = GetParam().place(folder);

    LogCapture capture;
    Prefs prefs(path);
    EXPECT_FALSE(prefs.isPersistent());
    EXPECT_EQ(prefs.path(), path);
    EXPECT_TRUE(capture.contains(LogLevel::Error, path));
    prefs.setInt("coins", 5);
    prefs.setString("name", "Zorvex");
    prefs.flush();
    EXPECT_EQ(prefs.getInt("coins"), 5);
    EXPECT_EQ(prefs.getString("name"), "Zorvex");
    prefs.deleteKey("coins");
    EXPECT_FALSE(prefs.hasKey("coins"));
    EXPECT_FALSE(fs::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    Places, PrefsUnwritable,
    ::testing::Values(
        Unwritable{"FolderIsAFile",
                   [](const TempFolder& folder) {
                       // The temporary stream closes at the end of the statement. The path
                       // returned next then has a plain file as its parent, which stops root as
                       // well.
                       std::ofstream(folder.file("file")) << "not a folder";
                       return folder.file("file") + "/prefs.sqlite";
                   },
                   false},
        Unwritable{"FolderMissing", [](const TempFolder& folder) { return folder.file("missing") + "/prefs.sqlite"; },
                   false},
        Unwritable{"FolderReadOnly",
                   [](const TempFolder& folder) {
                       fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
                       return folder.file("prefs.sqlite");
                   },
                   true}),
    [](const ::testing::TestParamInfo<Unwritable>& place) { return std::string(place.param.name); });

TEST(PrefsFailure, WriteRefusedBySqliteIsLoggedAndKeptForTheSession) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    Prefs prefs(path);
    prefs.setInt("deleted", 1);
    // The setup write has to be finished before the lock is taken below, or it could be refused
    // too.
    prefs.waitForWrites();
    const struct {
        const char* key;
        std::function<void()> write;
        std::function<bool()> heldInSession;
    } writes[] = {
        {"int", [&] { prefs.setInt("int", 5); }, [&] { return prefs.getInt("int") == 5; }},
        {"float", [&] { prefs.setFloat("float", 0.5f); }, [&] { return prefs.getFloat("float") == 0.5f; }},
        {"string", [&] { prefs.setString("string", "s"); }, [&] { return prefs.getString("string") == "s"; }},
        {"deleted", [&] { prefs.deleteKey("deleted"); }, [&] { return !prefs.hasKey("deleted"); }},
    };

    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // writing statement.
    RawDatabase other(path);
    // Another connection holding the write lock makes every write of the store fail.
    other.exec("BEGIN IMMEDIATE");
    for (const auto& row : writes) {
        SCOPED_TRACE(row.key);
        // A new capture for each row, so that an earlier row's message cannot satisfy this row's
        // checks.
        LogCapture capture;
        row.write();
        prefs.waitForWrites();
        EXPECT_TRUE(capture.contains(LogLevel::Error, std::string("\"") + row.key + "\""));
        EXPECT_TRUE(capture.contains(LogLevel::Error, "locked"));
        EXPECT_TRUE(row.heldInSession());
    }
    // deleteAll concerns no single key, so only the reason is looked for in the log.
    LogCapture capture;
    prefs.deleteAll();
    prefs.waitForWrites();
    EXPECT_TRUE(capture.contains(LogLevel::Error, "locked"));
    other.exec("COMMIT");

    // With the lock released, a new write must reach the file, so the earlier refusals have not
    // turned saving off. The second Prefs reads it while the first is still open.
    prefs.setInt("after", 1);
    EXPECT_EQ(Prefs(path).getInt("after"), 1);
}

} // namespace
} // namespace engine
