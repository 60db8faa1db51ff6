/*
 * Finds an Xvfb binary on PATH, spawns it with the write end of a pipe, and builds the DISPLAY
 * string from the number the server writes back. The object owns the child process from a
 * successful spawn until stop() or the destructor ends and reaps it.
 */
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern char** environ;

namespace testing_support {

// A private X server for window tests: Xvfb picks a free display itself (-displayfd), so
// parallel test processes never collide. Stopped when this goes away.
class Xvfb final {
public:
    Xvfb() = default;
    ~Xvfb() { stop(); }
    // A copy would hold the same pid, and both destructors would signal it.
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    static std::optional<std::string> executable() {
        const char* path = std::getenv("PATH");
        std::string_view rest = path ? path : "/usr/bin:/bin";
        while (!rest.empty()) {
            std::size_t colon = rest.find(':');
            std::string dir(rest.substr(0, colon));
            std::string candidate = dir + "/Xvfb";
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
            // With "/a:/b" the first pass tries /a/Xvfb and leaves "/b"; the last entry has no
            // colon, so rest becomes empty and the loop ends.
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
        return std::nullopt;
    }

    // The server's DISPLAY value, or nullopt when Xvfb is missing or does not come up in time.
    std::optional<std::string> start(int timeoutMs = 10000) {
        auto exe = executable();
        if (!exe) return std::nullopt;
        int fds[2];
        if (::pipe(fds) != 0) return std::nullopt;
        // The child inherits this descriptor under the same number, since pipe() sets no
        // close-on-exec flag.
        std::string fd = std::to_string(fds[1]);
        const char* argv[] = {exe->c_str(), "-displayfd", fd.c_str(), "-screen", "0", "2400x1080x24",
                              "-nolisten", "tcp", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        int failed = posix_spawn(&pid_, exe->c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (failed != 0) {
            // After a failed spawn the pid is unspecified, so it is reset to keep stop() from
            // signalling it.
            pid_ = -1;
            ::close(fds[0]);
            return std::nullopt;
        }
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        while (::poll(&wait, 1, timeoutMs) > 0) {
            char c = 0;
            // If the server exits early, read returns 0, because the parent has already closed its
            // own write end.
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (number.empty()) {
            stop();
            return std::nullopt;
        }
        // The bytes "7\n" give ":7".
        return ":" + number;
    }

    void stop() {
        // kill() treats 0 and -1 as groups of processes, so this guard matters; it also makes
        // repeated calls harmless.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

} // namespace testing_support
