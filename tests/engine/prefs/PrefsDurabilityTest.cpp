#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace engine {
namespace {

using test::TempFolder;

enum class Ending { NoFlush, Flush, SetsAfterFlush };

constexpr int kManyKeys = 300;

void writeSession(Prefs& prefs, Ending ending) {
    prefs.setInt("coins", 1);
    prefs.setInt("coins", 250);
    prefs.setFloat("volume", 0.75f);
    prefs.setString("name", "Zorvex");
    prefs.setString("temporary", "soon gone");
    prefs.deleteKey("temporary");
    prefs.setInt("level", 3);
    prefs.setString("level", "forest");
    for (int i = 0; i < kManyKeys; ++i) prefs.setInt("key" + std::to_string(i), i * 7);
    if (ending != Ending::NoFlush) prefs.flush();
    if (ending == Ending::SetsAfterFlush) prefs.setInt("late", 99);
}

void expectSession(const Prefs& prefs, Ending ending) {
    EXPECT_EQ(prefs.getInt("coins"), 250);
    EXPECT_EQ(prefs.getFloat("volume"), 0.75f);
    EXPECT_EQ(prefs.getString("name"), "Zorvex");
    EXPECT_FALSE(prefs.hasKey("temporary"));
    EXPECT_EQ(prefs.getString("level"), "forest");
    for (int i = 0; i < kManyKeys; ++i) EXPECT_EQ(prefs.getInt("key" + std::to_string(i), -1), i * 7) << i;
    EXPECT_EQ(prefs.getInt("late", -1), ending == Ending::SetsAfterFlush ? 99 : -1);
}

// Where a child's writing ends: waiting to be killed inside the scope that holds its store,
// so no destructor, close or exit handler of its own gets to save anything.
[[noreturn]] void awaitTheKill() {
    for (;;) ::pause();
}

// Forks a child that runs write (which ends in awaitTheKill) with the write end of a pipe to
// report through. Returns the child and the read end.
std::pair<pid_t, int> startWriter(const std::function<void(int report)>& write) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {-1, -1};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        write(pipeEnds[1]);
        ::_exit(3);
    }
    ::close(pipeEnds[1]);
    return {child, pipeEnds[0]};
}

void killWriter(pid_t child, int report) {
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(report);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

// The child writes, reports that it is done and is killed.
void writeInChildAndKillIt(const std::string& path, Ending ending) {
    const auto [child, report] = startWriter([&](int done) {
        Prefs prefs(path);
        writeSession(prefs, ending);
        const char byte = 1;
        if (::write(done, &byte, 1) != 1) ::_exit(1);
        awaitTheKill();
    });
    ASSERT_GE(child, 0);
    char byte = 0;
    const auto got = ::read(report, &byte, 1);
    ASSERT_NO_FATAL_FAILURE(killWriter(child, report));
    ASSERT_EQ(got, 1) << "the child died before it finished writing";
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
        ASSERT_NO_FATAL_FAILURE(writeInChildAndKillIt(path, row.ending));
        Prefs reopened(path);
        EXPECT_TRUE(reopened.isPersistent());
        expectSession(reopened, row.ending);
    }
}

// The per-hit quest counters of a heavy battle, set as fast as the store takes them with a save
// point now and then. The child reports each pair once both sets returned and is killed at
// points spread over the store's log copies and its journal's restarts: nothing reported is lost.
TEST(PrefsDurability, KillsDuringHeavyWritingLoseNothingReported) {
    for (const int killAt : {1, 40, 130, 300, 700, 1500, 3000}) {
        SCOPED_TRACE(killAt);
        TempFolder folder;
        const std::string path = folder.file("prefs.sqlite");
        const auto [child, progress] = startWriter([&](int report) {
            Prefs prefs(path);
            for (int i = 1;; ++i) {
                prefs.setInt("daily_questDEAL_DAMAGE", i);
                prefs.setInt("quest_amountKILL_ENEMY", i);
                if (i % 25 == 0) prefs.flush();
                if (::write(report, &i, sizeof i) != sizeof i) ::_exit(1);
            }
        });
        ASSERT_GE(child, 0);
        int reported = 0;
        int value = 0;
        while (reported < killAt && ::read(progress, &value, sizeof value) == sizeof value) reported = value;
        ASSERT_NO_FATAL_FAILURE(killWriter(child, progress));
        ASSERT_EQ(reported, killAt) << "the child died before it was killed";

        Prefs reopened(path);
        const int dealt = reopened.getInt("daily_questDEAL_DAMAGE");
        const int killed = reopened.getInt("quest_amountKILL_ENEMY");
        EXPECT_GE(killed, reported);
        EXPECT_TRUE(dealt == killed || dealt == killed + 1) << dealt << " " << killed;
    }
}

// A group killed before it ends is saved not at all; one that ended, whole.
TEST(PrefsDurability, AGroupIsSavedWholeOrNotAtAll) {
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended" : "killed inside");
        TempFolder folder;
        const std::string path = folder.file("prefs.sqlite");
        const auto [child, report] = startWriter([&](int done) {
            Prefs prefs(path);
            prefs.setInt("gems", 100);
            std::optional<Prefs::Group> group(prefs);
            prefs.setInt("gems", 40);
            prefs.setInt("skin7", 1);
            if (ended) group.reset();
            const char byte = 1;
            if (::write(done, &byte, 1) != 1) ::_exit(1);
            awaitTheKill();
        });
        ASSERT_GE(child, 0);
        char byte = 0;
        const auto got = ::read(report, &byte, 1);
        ASSERT_NO_FATAL_FAILURE(killWriter(child, report));
        ASSERT_EQ(got, 1);
        Prefs reopened(path);
        EXPECT_EQ(reopened.getInt("gems"), ended ? 40 : 100);
        EXPECT_EQ(reopened.hasKey("skin7"), ended);
    }
}

} // namespace
} // namespace engine
