#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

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

// The child writes, reports that it is done and waits to be killed with SIGKILL, so no
// destructor, close or exit handler of its own gets to save anything.
void writeInChildAndKillIt(const std::string& path, const std::function<void(Prefs&)>& write) {
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(done[0]);
        Prefs prefs(path);
        write(prefs);
        const char byte = 1;
        if (::write(done[1], &byte, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(done[1]);
    char byte = 0;
    const auto got = ::read(done[0], &byte, 1);
    ::close(done[0]);
    ::kill(child, SIGKILL);
    int status = 0;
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
        ASSERT_NO_FATAL_FAILURE(writeInChildAndKillIt(path, [&](Prefs& prefs) { writeSession(prefs, row.ending); }));
        Prefs reopened(path);
        EXPECT_TRUE(reopened.isPersistent());
        expectSession(reopened, row.ending);
    }
}

// A group's writes reach the file together: killed while the group is open, the process
// keeps what it wrote before the group and none of the group's sets, deletes or save points;
// killed after the group ended, it keeps them all.
TEST(PrefsDurability, AGroupOfWritesSurvivesWholeOrNotAtAll) {
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "killed after the group" : "killed inside the group");
        TempFolder folder;
        const std::string path = folder.file("prefs.sqlite");
        ASSERT_NO_FATAL_FAILURE(writeInChildAndKillIt(path, [ended](Prefs& prefs) {
            prefs.setInt("gold", 10);
            prefs.setString("owed", "{}");
            auto group = std::make_unique<Prefs::Group>(prefs);
            prefs.setInt("gold", 70);
            prefs.setString("owed", "");
            prefs.deleteKey("absent");
            {
                const Prefs::Group inner(prefs);
                prefs.setInt("level", 3);
                prefs.flush();
            }
            EXPECT_EQ(prefs.getInt("gold"), 70) << "reads see the group at once";
            // Left open, the group outlives the writing: the kill comes first.
            static std::unique_ptr<Prefs::Group> leftOpen;
            if (ended) group.reset();
            else leftOpen = std::move(group);
        }));
        Prefs reopened(path);
        EXPECT_EQ(reopened.getInt("gold"), ended ? 70 : 10);
        EXPECT_EQ(reopened.getString("owed"), ended ? "" : "{}");
        EXPECT_EQ(reopened.getInt("level", -1), ended ? 3 : -1);
    }
}

} // namespace
} // namespace engine
