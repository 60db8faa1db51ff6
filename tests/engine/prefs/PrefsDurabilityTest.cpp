/*
 * Checks that preferences survive a process killed without warning. A forked child opens the
 * store, writes and reports through a pipe; the parent kills it with SIGKILL, reaps it, then
 * reopens the same file and compares the values. Single writes must last without a flush, while
 * writes inside a group must last together or not at all.
 */
#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace engine {
namespace {

using test::TempFolder;

enum class Ending { NoFlush, Flush, SetsAfterFlush };

constexpr int kManyKeys = 300;

void writeSession(Prefs& prefs, Ending ending) {
    prefs.setInt("coins", 1);
    // Overwrites the first value; only 250 may be read back.
    prefs.setInt("coins", 250);
    prefs.setFloat("volume", 0.75f);
    prefs.setString("name", "Zorvex");
    prefs.setString("temporary", "soon gone");
    prefs.deleteKey("temporary");
    prefs.setInt("level", 3);
    // The same key changes from an integer to a string, and the later type must win.
    prefs.setString("level", "forest");
    for (int i = 0; i < kManyKeys; ++i) prefs.setInt("key" + std::to_string(i), i * 7);
    if (ending != Ending::NoFlush) prefs.flush();
    // Nothing flushes this write, so it must last by itself.
    if (ending == Ending::SetsAfterFlush) prefs.setInt("late", 99);
}

void expectSession(const Prefs& prefs, Ending ending) {
    EXPECT_EQ(prefs.getInt("coins"), 250);
    EXPECT_EQ(prefs.getFloat("volume"), 0.75f);
    EXPECT_EQ(prefs.getString("name"), "Zorvex");
    EXPECT_FALSE(prefs.hasKey("temporary"));
    EXPECT_EQ(prefs.getString("level"), "forest");
    // The default -1 cannot equal i * 7, so a lost key is told apart from key0, whose value is 0.
    for (int i = 0; i < kManyKeys; ++i) EXPECT_EQ(prefs.getInt("key" + std::to_string(i), -1), i * 7) << i;
    EXPECT_EQ(prefs.getInt("late", -1), ending == Ending::SetsAfterFlush ? 99 : -1);
}

// The child writes, reports that it is done and waits to be killed with SIGKILL, so no
// destructor, close or exit handler of its own gets to save anything.
void writeInChildAndKillIt(const std::string& path, const std::function<void(Prefs&)>& write) {
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(done[0]);
        // Opened after the fork, so parent and child never share an open store.
        Prefs prefs(path);
        write(prefs);
        const char byte = 1;
        // Sent only once every write has returned. On failure _exit leaves without running
        // destructors.
        if (::write(done[1], &byte, 1) != 1) ::_exit(1);
        // Never leaves the scope, so the destructor of prefs cannot run; the loop covers pause
        // returning after a handled signal.
        for (;;) ::pause();
    }
    ::close(done[1]);
    char byte = 0;
    // Blocks until the byte arrives, or returns 0 if the child dies first. That end of file can
    // come only because the parent has closed its own write end.
    const auto got = ::read(done[0], &byte, 1);
    ::close(done[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    // Reaped before the result is checked, so no child is left behind when a check fails, and it
    // is gone before the file is reopened.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the child died before it finished writing";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(PrefsDurability, EveryWriteSurvivesTheProcessBeingKilled) {
    const struct {
        const char* name;
        Ending ending;
    } table[] = {
        {"sets without a flush", Ending::NoFlush},
        {"sets and a flush", Ending::Flush},
        {"sets after a flush", Ending::SetsAfterFlush},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string path = folder.file("prefs.sqlite");
        // A fatal failure in the helper only returns from the helper; this wrapper ends the test
        // as well.
        ASSERT_NO_FATAL_FAILURE(writeInChildAndKillIt(path, [&](Prefs& prefs) { writeSession(prefs, row.ending); }));
        Prefs reopened(path);
        EXPECT_TRUE(reopened.isPersistent());
        expectSession(reopened, row.ending);
    }
}

// A claim that pays, grants and marks: killed at any point it leaves all of it or none.
void claim(Prefs& prefs, int steps) {
    // Commits when the function returns, after the nested group has closed. Ending the inner group
    // alone must save nothing while an outer one is open.
    Prefs::Group group(prefs);
    if (steps > 0) prefs.setInt("gem", 40);
    if (steps > 1) {
        Prefs::Group inner(prefs);
        prefs.setInt("stone", 10);
        prefs.deleteKey("chest");
    }
    if (steps > 2) prefs.setInt("claimed", 1);
    // Reads see the group's writes before it commits.
    if (prefs.getInt("gem") != (steps > 0 ? 40 : 100)) ::_exit(2);
}

TEST(PrefsDurability, AGroupOfWritesSurvivesWholeOrNotAtAll) {
    const struct {
        const char* name;
        // How many stages of the claim run: 1 pays, 2 also grants and removes the chest, 3 also
        // marks it claimed.
        int steps;
        bool killedInside;
        bool kept;
    } table[] = {
        {"killed before the first write", 0, true, false},
        {"killed after paying", 1, true, false},
        {"killed after the nested grant", 2, true, false},
        {"killed after the mark, before the group ends", 3, true, false},
        {"killed after the group ended", 3, false, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string path = folder.file("prefs.sqlite");
        {
            // The inner scope closes this store before the child opens the file.
            Prefs before(path);
            before.setInt("gem", 100);
            before.setInt("chest", 1);
        }
        ASSERT_NO_FATAL_FAILURE(writeInChildAndKillIt(path, [&](Prefs& prefs) {
            if (row.killedInside) {
                // The group stays open: the child is killed from inside it.
                static std::optional<Prefs::Group> open;
                // Static storage keeps the group open after the lambda returns. A local one would
                // end there, before the child reports and is killed. The groups within claim are
                // then nested in it, so even three steps must leave nothing.
                open.emplace(prefs);
                claim(prefs, row.steps);
            } else {
                claim(prefs, row.steps);
            }
        }));
        Prefs reopened(path);
        // All or nothing: a kept claim reads 40, 10, no chest and 1; a dropped one reads 100, -1,
        // the chest and -1.
        EXPECT_EQ(reopened.getInt("gem"), row.kept ? 40 : 100);
        EXPECT_EQ(reopened.getInt("stone", -1), row.kept ? 10 : -1);
        EXPECT_EQ(reopened.hasKey("chest"), !row.kept);
        EXPECT_EQ(reopened.getInt("claimed", -1), row.kept ? 1 : -1);
    }
}

TEST(PrefsDurability, WritesAfterAGroupAreSavedOnTheirOwn) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    ASSERT_NO_FATAL_FAILURE(writeInChildAndKillIt(path, [](Prefs& prefs) {
        claim(prefs, 3);
        // Made after the group has ended, so it must not depend on that group.
        prefs.setInt("after", 7);
        prefs.flush();
    }));
    Prefs reopened(path);
    EXPECT_EQ(reopened.getInt("claimed"), 1);
    EXPECT_EQ(reopened.getInt("after"), 7);
}

// The per-hit quest counters of a heavy battle, set as fast as the store takes them with a save
// point now and then. The child reports each pair once both sets returned and is killed at
// points spread over the store's log copies and its journal's restarts: nothing reported is lost.
TEST(PrefsDurability, KillsDuringHeavyWritingLoseNothingReported) {
    for (const int killAt : {1, 40, 130, 300, 700, 1500, 3000}) {
        SCOPED_TRACE(killAt);
        TempFolder folder;
        const std::string path = folder.file("prefs.sqlite");
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            Prefs prefs(path);
            for (int i = 1;; ++i) {
                // Always set before the other counter, an order the final check relies on.
                prefs.setInt("daily_questDEAL_DAMAGE", i);
                prefs.setInt("quest_amountKILL_ENEMY", i);
                if (i % 25 == 0) prefs.flush();
                // Reports i only after both sets returned, so the parent never counts a write
                // still in progress.
                if (::write(progress[1], &i, sizeof i) != sizeof i) ::_exit(1);
            }
        }
        ::close(progress[1]);
        int reported = 0;
        int value = 0;
        while (reported < killAt && ::read(progress[0], &value, sizeof value) == sizeof value) reported = value;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(progress[0]);
        // Reports rise by one, so the loop stops exactly at killAt; a smaller value means the pipe
        // closed early.
        ASSERT_EQ(reported, killAt) << "the child died before it was killed";

        Prefs reopened(path);
        const int dealt = reopened.getInt("daily_questDEAL_DAMAGE");
        const int killed = reopened.getInt("quest_amountKILL_ENEMY");
        // May exceed the last report, since the child keeps writing until the signal lands.
        EXPECT_GE(killed, reported);
        // A kill between the two sets of round 41 leaves 41 and 40, which is allowed. The reverse
        // would mean an earlier write was lost while a later one was kept.
        EXPECT_TRUE(dealt == killed || dealt == killed + 1) << dealt << " " << killed;
    }
}

} // namespace
} // namespace engine
