#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class ManualClock;
}

namespace test_player {

class PlayerGame;
class TestPlayer;

// What the player owns and has reached, by name: the currencies and items a step earns or spends
// and the progress it makes. The kill harness compares them before and after each step.
using Holdings = std::map<std::string, long>;
Holdings HoldingsNow();

class Journey;

// Fights the battle in front to its win, takes the cards and leaves by the win's Menu button;
// whether the lobby showed.
bool WinAndLeaveByMenu(TestPlayer& player);

// One step of the whole game as a player goes through it, from the lobby (or the start screen
// before the lobby has ever shown) back to the lobby.
struct JourneyStep {
    std::string name;
    // The clock at the step's start, in seconds after the first day's morning: a step that waits
    // (a craft's time, the next day) moves it on for the steps after it.
    double clockAt = 0.0;
    // Whether the step draws its rewards at random (a battle's drops, a chest): replayed after a
    // kill, it may win other amounts than the first time.
    bool drawsAtRandom = false;
    // Whether what the step does is already saved: a journey resumed after a kill that came
    // after the step's last write but before its end is noted goes on to the next step.
    std::function<bool()> done;
    // Plays the step by taps; the reason when the game did not let it through.
    std::function<std::string(Journey&)> play;
};

// The journey's steps, in order.
std::span<const JourneyStep> JourneySteps();

// Plays the journey's steps over one data folder, a fresh player's or one a killed journey left
// behind. The steps already noted in the folder's journal are skipped; each step starts with the
// engine's random source and the clocks set from its index alone, so that a step replayed after a
// kill plays as it first did.
class Journey final {
public:
    // Sets the clocks to where the journey stands and starts the game again over its folder.
    Journey(PlayerGame& game, TestPlayer& player, std::uint32_t seed);
    ~Journey();

    PlayerGame& game() { return game_; }
    TestPlayer& player() { return player_; }

    // Plays from the first step not yet noted up to `end` (all by default); the failure, or empty.
    std::string play(std::size_t end = SIZE_MAX);
    // Called after each step ends and is noted, with its index and the holdings then.
    std::function<void(std::size_t, const Holdings&)> onStep;

    // The step names' journal beside the save: one line per finished step.
    static std::size_t StepsNoted(const std::string& folder);

    // Frames until the lobby shows (the start screen pressed when it shows), then with
    // `closePanels` the panels in front closed (those offered on entering too); false when it
    // never did.
    bool toLobby(bool closePanels = true);
    // Frames of standing still.
    void wait(double seconds);
    // The engine's random source started again from the journey's seed and `salt`: a battle
    // reseeded as it starts plays the same however the frames before it went.
    void reseed(int salt);
    // Taps the on-screen button of that name and plays the two frames of the press.
    bool tap(std::string_view name);

    // The open panels and the buttons on screen, for a failure's message.
    static std::string Seen();

private:
    void setClock(double secondsAfterStart);

    PlayerGame& game_;
    TestPlayer& player_;
    std::uint32_t seed_;
    std::shared_ptr<engine::ManualClock> device_, tamperFree_;
};

} // namespace test_player
