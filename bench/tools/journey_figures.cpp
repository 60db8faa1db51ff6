// Figures over the whole journey (scripts/journey_figures, release build): each lobby screen's
// first opening after a start (median and maximum over fresh starts), the lobby's frame while the
// player looks at it after each step (median, 99th percentile, maximum) and the resident memory
// once the game has started, after one journey and after a second one in the same process. No
// window: the frames are the game's logic and layout, not its drawing.
//   journey_figures [--starts N]
#include "bench/ResidentMemory.h"
#include "engine/core/Log.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/save/PlayerPrefManager.h"
#include "tests/player/driver/Journey.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/ReturningPlayer.h"
#include "tests/player/driver/TestPlayer.h"
#include "tests/support/LobbyHands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double At(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

// The lobby's buttons and the screens they open.
constexpr std::pair<std::string_view, std::string_view> kScreens[] = {
    {"heroes", "Upgrade"},          {"forge", "Craft"},        {"shop", "Shop"},      {"levels", "Play"},
    {"challenge", "Challenge"},     {"achievements", "Quest"}, {"daily quests", "DailyQuest"},
    {"daily login", "DailyLogin"},  {"daily shop", "DailyShop"}, {"settings", "Setting"},
};

// From the tap to the first frame that shows the panel, for each screen of a fresh start.
void FirstOpenings(std::map<std::string, std::vector<double>>& times) {
    test_player::PlayerGame game(5);
    test_player::SetReturningPlayer();
    PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, 7);
    game.restart();
    test_player::TestPlayer player(game);
    if (!player.pressStart(10.0) || !player.playUntilLobby(10.0)) return;
    const auto idle = [&](double s) { player.playUntil([](const test_player::BattleView&) { return false; }, s, test_player::Tactic::StandStill); };
    idle(1.0);
    for (const auto& [screen, button] : kScreens) {
        if (!player.tapButton(button)) continue;
        const auto tapped = Clock::now();
        if (player.playUntil([&](const test_player::BattleView&) { return !player.lobby().openPanels.empty(); }, 5.0,
                             test_player::Tactic::StandStill)) {
            times[std::string(screen)].push_back(Ms(Clock::now() - tapped));
        }
        for (int i = 0; i < 6 && !player.lobby().openPanels.empty(); ++i) {
            player.back();
            idle(0.3);
            if (!player.lobby().openPanels.empty() && !player.tapButton("Close")) player.tapButton("Back");
            idle(0.3);
        }
    }
}

// One journey over a fresh folder; the lobby's frames timed for two seconds after each step.
// `started` takes the resident memory once the game has started.
bool OneJourney(std::vector<double>& lobbyFrames, double* started) {
    test_player::PlayerGame game(1);
    test_player::TestPlayer player(game);
    test_player::Journey journey(game, player, 1);
    if (started) *started = bench::residentStatus().total;
    journey.onStep = [&](std::size_t, const test_player::Holdings&) {
        if (!player.lobby().inLobby) return;
        for (int i = 0; i < 120; ++i) {
            const auto start = Clock::now();
            player.play(test_player::Tactic::StandStill);
            lobbyFrames.push_back(Ms(Clock::now() - start));
        }
    };
    const std::string failure = journey.play();
    if (!failure.empty()) std::fprintf(stderr, "journey_figures: the journey failed: %s\n", failure.c_str());
    return failure.empty();
}

} // namespace

int main(int argc, char** argv) {
    int starts = 5;
    if (argc == 3 && std::string_view(argv[1]) == "--starts") starts = std::max(1, std::atoi(argv[2]));
    engine::Log::setStderrEnabled(false);
    double atStart = 0.0;
    std::vector<double> lobbyFrames;
    if (!OneJourney(lobbyFrames, &atStart)) return 1;
    const double afterOne = bench::residentStatus().total;
    if (!OneJourney(lobbyFrames, nullptr)) return 1;
    const double afterTwo = bench::residentStatus().total;
    std::map<std::string, std::vector<double>> openings;
    for (int i = 0; i < starts; ++i) FirstOpenings(openings);

    std::printf("first opening of each screen after a start, over %d starts (ms): median / max\n", starts);
    for (const auto& [screen, times] : openings) std::printf("  %-14s %7.2f / %7.2f\n", screen.c_str(), At(times, 0.5), At(times, 1.0));
    std::printf("lobby frame over two journeys, %zu frames (ms): median %.3f, p99 %.3f, max %.3f\n", lobbyFrames.size(),
                At(lobbyFrames, 0.5), At(lobbyFrames, 0.99), At(lobbyFrames, 1.0));
    std::printf("resident memory (MiB): at start %.1f, after the journey %.1f, after a second journey %.1f\n", atStart,
                afterOne, afterTwo);
    return 0;
}
