#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_player {

struct KillSweepOptions {
    // Journeys, each over a fresh data folder, seeded first, first + 1, ...
    int journeys = 1;
    std::uint32_t firstSeed = 1;
    // Kills over each journey before it is let run to its end.
    int killsPerJourney = 3;
    // Only the journey's first steps (all by default).
    std::size_t steps = SIZE_MAX;
    // Kills only once the journal holds this many steps: a sweep of the later steps alone.
    std::size_t killFrom = 0;
};

struct KillSweepResult {
    int kills = 0;
    // Kills that came after the child's journey had ended (it ran out before its moment).
    int missed = 0;
    int journeysFinished = 0;
    double seconds = 0.0;
    // The clean journey's length, the mean over the seeds.
    double journeySeconds = 0.0;
    // Each check that failed: the seed, the kill, the step and what differed.
    std::vector<std::string> failures;
};

// Plays the journey in a child process and kills it (SIGKILL) at random moments, restarting it on
// the same data folder each time. A clean journey of the same seed first records what each step
// earns and spends. After every restart, before it plays on, the child reports what the store
// holds: each amount must lie between what the journal says the last finished step left and what
// the step under way adds to it (a change flushed before the kill is there, none is made twice);
// each step that ends must have changed every amount as in the clean journey (energy: at most as
// much, since a battle killed before its end is paid again); and the journey must finish.
KillSweepResult RunKillSweep(const KillSweepOptions& options);

} // namespace test_player
