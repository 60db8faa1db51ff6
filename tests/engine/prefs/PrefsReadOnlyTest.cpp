#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace engine {
namespace {

using test::TempFolder;

// Root writes anywhere, so the unwritable folder is tried by a child that has given up root.
// Returns the child's exit code: 0 when every check in `run` held, else the first that failed.
int asAnotherUser(const std::function<int()>& run) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        ::_exit(run());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

void readOnly(const TempFolder& folder) {
    const auto r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto x = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::permissions(entry.path(), r);
    fs::permissions(folder.path(), r | x);
}

// A read-only store file, in its read-only folder or in a folder that may be written.
class PrefsReadOnly : public ::testing::TestWithParam<bool> {};

TEST_P(PrefsReadOnly, ASavedStorePlaysWithItsProgressAndSaysOnceThatChangesAreNotSaved) {
    const bool folderReadOnly = GetParam();
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    {
        Prefs prefs(path);
        prefs.setInt("coins", 5);
        prefs.setString("hero", "Zorvex");
    }
    readOnly(folder);
    // The other user may still write the folder, as a player's own data folder is.
    if (!folderReadOnly) fs::permissions(folder.path(), fs::perms::all);
    const int failed = asAnotherUser([&] {
        LogCapture log;
        Prefs prefs(path);
        if (prefs.getInt("coins") != 5 || prefs.getString("hero") != "Zorvex") return 1;
        if (prefs.isPersistent()) return 2;
        if (!log.contains(LogLevel::Warning, "will not be saved") || log.count(LogLevel::Warning) != 1) return 3;
        prefs.setInt("coins", 9);
        prefs.deleteKey("hero");
        prefs.flush();
        if (prefs.getInt("coins") != 9 || prefs.hasKey("hero")) return 4;
        if (log.count(LogLevel::Error) != 0 || log.count(LogLevel::Warning) != 1) return 5;
        return 0;
    });
    EXPECT_EQ(failed, 0);
    Prefs again(path);
    EXPECT_EQ(again.getInt("coins"), 5);
    EXPECT_EQ(again.getString("hero"), "Zorvex");
}

INSTANTIATE_TEST_SUITE_P(Folders, PrefsReadOnly, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& tp) {
                             return tp.param ? "InAReadOnlyFolder" : "InAWritableFolder";
                         });

TEST(PrefsUnwritableFolder, AnEmptyOneGivesTheRealReason) {
    TempFolder folder;
    readOnly(folder);
    const std::string path = folder.file("prefs.sqlite");
    const int failed = asAnotherUser([&] {
        LogCapture log;
        Prefs prefs(path);
        if (prefs.isPersistent()) return 1;
        if (!log.contains(LogLevel::Error, "cannot be written (Permission denied)")) return 2;
        if (log.contains(LogLevel::Error, "No such file or directory")) return 3;
        return 0;
    });
    EXPECT_EQ(failed, 0);
}

} // namespace
} // namespace engine
