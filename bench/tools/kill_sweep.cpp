// The journey killed at random moments: scripts/kill_sweep runs it (release build) and prints
// the figures. Exits 1 when any check failed.
//   kill_sweep [--journeys N] [--kills-per-journey K] [--seed S]
#include "tests/player/driver/KillSweep.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

// Flag and value pairs replace the defaults below, one RunKillSweep call does the whole sweep, and
// its result gives both the printed figures and the exit code. An unknown option ends with 2
// before the sweep begins.
int main(int argc, char** argv) {
    test_player::KillSweepOptions options{.journeys = 50, .firstSeed = 1, .killsPerJourney = 20};
    // Steps by pairs, and the bound keeps argv[i + 1] a real argument: for --seed 7, argc is 3 and
    // the single pass reads 1 and 2.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "--journeys") {
            options.journeys = value;
        } else if (flag == "--kills-per-journey") {
            options.killsPerJourney = value;
        } else if (flag == "--seed") {
            options.firstSeed = static_cast<std::uint32_t>(value);
        } else {
            std::fprintf(stderr, "kill_sweep: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    const test_player::KillSweepResult r = test_player::RunKillSweep(options);
    std::printf("kills %d (and %d moments after the journey had ended), journeys finished %d of %d, "
                "clean journey %.1f s, sweep %.0f s, failures %zu\n",
                r.kills, r.missed, r.journeysFinished, options.journeys, r.journeySeconds, r.seconds, r.failures.size());
    for (const std::string& failure : r.failures) std::printf("  %s\n", failure.c_str());
    // An empty failure list isn't enough: 49 journeys finished of 50 still exits 1.
    return r.failures.empty() && r.journeysFinished == options.journeys ? 0 : 1;
}
