// How long the game takes from being started to its first frame: the game itself (the release
// build beside these benchmarks, app/zorvex_heroes) run for one frame in a fresh data folder and
// waited for, its exit included. Headless, and in the window with the first picture saved (which
// needs a display: run under xvfb-run; skipped without one). An upper bound of the start, as the
// exit and, in the window, the picture's encoding count too.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path gameBinary() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "zorvex_heroes"; }

// Runs the game with these options in a data folder of its own; false when it did not end well.
bool runGame(std::vector<std::string> options) {
    const fs::path folder = fs::temp_directory_path() / ("zh-start-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string binary = gameBinary().string();
    options.insert(options.begin(), {binary, "--data-dir", folder.string(), "--frames", "1"});
    std::vector<char*> argv;
    for (std::string& o : options) argv.push_back(o.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started = posix_spawn(&child, binary.c_str(), &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 1;
    if (started) ::waitpid(child, &status, 0);
    fs::remove_all(folder);
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProcessToFirstFrameHeadless(benchmark::State& state) {
    for (auto _ : state) {
        if (!runGame({"--headless"})) state.SkipWithError("the game did not run its frame");
    }
}
BENCHMARK(BM_ProcessToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_ProcessToFirstPictureInWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::string picture = (fs::temp_directory_path() / ("zh-start-" + std::to_string(::getpid()) + ".png")).string();
    for (auto _ : state) {
        if (!runGame({"--window", "1280x720", "--screenshot", picture})) state.SkipWithError("the game did not save its picture");
    }
    fs::remove(picture);
}
BENCHMARK(BM_ProcessToFirstPictureInWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace
