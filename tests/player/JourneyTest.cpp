#include "tests/player/driver/Journey.h"
#include "tests/player/driver/KillSweep.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>

namespace test_player {
namespace {

// Through the real UI, by taps alone: a new player's whole game from the first start through
// every screen of the lobby, back to the lobby after each; every step noted in the journal.
TEST(Journey, ANewPlayerGoesThroughEveryScreenByTaps) {
    PlayerGame game{20261228};
    TestPlayer player{game};
    Journey journey{game, player, 1};
    std::vector<std::string> steps;
    journey.onStep = [&](std::size_t i, const Holdings&) { steps.push_back(JourneySteps()[i].name); };
    EXPECT_EQ(journey.play(), "");
    EXPECT_EQ(steps.size(), JourneySteps().size());
    EXPECT_EQ(Journey::StepsNoted(game.dataFolder().string()), JourneySteps().size());
}

// A few kills at random moments over the lobby steps after the first battles (scripts/kill_sweep
// kills the whole journey a thousand times): after each restart the store holds every change
// flushed before the kill and none twice, and the journey finishes.
TEST(Journey, KilledAtRandomMomentsItLosesNothingAndPaysNothingTwice) {
    const KillSweepResult result =
        RunKillSweep({.journeys = 1, .firstSeed = 3, .killsPerJourney = 3, .steps = 4, .killFrom = 2});
    for (const std::string& failure : result.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(result.journeysFinished, 1);
    // A moment that comes after the end finishes the sweep early.
    EXPECT_GE(result.kills + result.missed, 1);
}

} // namespace
} // namespace test_player
