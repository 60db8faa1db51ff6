#include "bench/ResidentMemory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformBackend.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// The endless mode in the game's window, played by the scripted test player (its hero kept
// whole) at the game's own frame pacing for a stretch of wall time: the process's resident
// memory at the start and after every minute. It needs a display: run it under xvfb-run
// (scripts/endless_memory does).
namespace {

using Kind = engine::CommandLine::Kind;
constexpr engine::CommandLine::Option kOptions[] = {
    {"--minutes", Kind::Count, "N", "wall minutes to play (default 10)"},
    {"--window", Kind::Text, "WxH", "window size (default 1280x720)"},
};

// The resident memory and, below it, where it is.
double Sample(const char* when, double minutes, const test_player::TestPlayer& player, long frames) {
    const bench::ResidentSplit rss = bench::residentSplit();
    std::printf("%-6s %5.1f min  rss %7.1f MiB  game %7.1f s  frames %7ld  endless wave %d\n", when, minutes, rss.total,
                player.playedSeconds(), frames, player.view().endlessWave);
    std::printf("       anonymous %.1f  file %.1f  shared %.1f  (GL driver libraries %.1f)  malloc in use %.1f free %.1f\n",
                rss.anonymous, rss.file, rss.shared, rss.glDriverLibraries, rss.mallocInUse, rss.mallocFree);
    std::fflush(stdout);
    return rss.total;
}

} // namespace

int main(int argc, char** argv) {
    const engine::CommandLine args(argc, argv, kOptions);
    if (!args.ok() || args.helpRequested()) {
        std::fprintf(stderr, "%s\n%s", args.ok() ? "" : args.error().c_str(),
                     engine::CommandLine::usage("endless_memory", kOptions).c_str());
        return args.ok() ? 0 : 2;
    }
    const int minutes = args.intValue("--minutes").value_or(10);
    engine::Log::setStderrEnabled(false);

    test_player::PlayerGame session(600);
    engine::Runtime& runtime = session.runtime();
    if (!engine::SdlApp::configure(runtime, args)) {
        std::fprintf(stderr, "endless_memory: no window (run it under xvfb-run)\n");
        return 1;
    }
    engine::Audio::setDevice(engine::SdlAudioDevice::open());
    test_player::TestPlayer player(session);
    player.setInvulnerable(true);
    session.startBattle({1, LEVEL_DIFFICULT::NORMAL, true});

    engine::PlatformBackend& clock = runtime.backend();
    const double start = clock.now();
    long frames = 0;
    Sample("start", 0.0, player, frames);
    std::vector<double> samples;
    for (int minute = 1; minute <= minutes; ++minute) {
        while (clock.now() - start < minute * 60.0) {
            // One frame as the game's loop runs it: the frame, then the wait for the next one.
            const double frameStart = clock.now();
            player.play(test_player::Tactic::Fight);
            clock.pace(frameStart, engine::Application::targetFrameRate());
            ++frames;
        }
        samples.push_back(Sample("minute", minute, player, frames));
    }
    if (samples.size() >= 2) {
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        std::printf("after minute 1: lowest %.1f MiB, highest %.1f MiB, last minus first %+.1f MiB\n", *low, *high,
                    samples.back() - samples.front());
    }
    return 0;
}
