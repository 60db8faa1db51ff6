// How long the game takes from being started to its first frame: the game itself (the release
// build beside these benchmarks, app/zorvex_heroes) run for one frame and waited for, its exit
// included. Headless, and in the window with the first picture saved (which needs a display: run
// under xvfb-run; skipped without one). An upper bound of the start, as the exit and, in the
// window, the picture's encoding count too. Each comes as the first start of a new player (a
// fresh data folder: the save made, the data checked) and as a player's next start (the folder
// of a start before, whose save and data verdicts it finds).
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

fs::path dataFolder() { return fs::temp_directory_path() / ("zh-start-" + std::to_string(::getpid())); }

// Runs the game with these options in the data folder; false when it did not end well.
bool runGame(std::vector<std::string> options, const fs::path& folder = dataFolder()) {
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
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

enum class Player { New, Returning };

// Starts of the game with these options; a new player's each in a fresh data folder, a returning
// player's in the folder of a start before (made by one untimed start).
void runStarts(benchmark::State& state, const std::vector<std::string>& options, Player player) {
    const fs::path folder = dataFolder();
    fs::remove_all(folder);
    if (player == Player::Returning && !runGame(options, folder)) state.SkipWithError("the game did not start");
    for (auto _ : state) {
        if (player == Player::New) {
            state.PauseTiming();
            fs::remove_all(folder);
            state.ResumeTiming();
        }
        if (!runGame(options, folder)) state.SkipWithError("the game did not run its frame");
    }
    fs::remove_all(folder);
}

void BM_ProcessToFirstFrameHeadless(benchmark::State& state) {
    runStarts(state, {"--headless"}, static_cast<Player>(state.range(0)));
}
BENCHMARK(BM_ProcessToFirstFrameHeadless)->ArgName("returning")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_ProcessToFirstPictureInWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::string picture = (fs::temp_directory_path() / ("zh-start-" + std::to_string(::getpid()) + ".png")).string();
    runStarts(state, {"--window", "1280x720", "--screenshot", picture}, static_cast<Player>(state.range(0)));
    fs::remove(picture);
}
BENCHMARK(BM_ProcessToFirstPictureInWindow)->ArgName("returning")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace
