#pragma once

#include "foundation/core/enums/BattleEnums.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class Runtime;
}
class UserProfileController;

namespace test_player {

// Which battle to open, as the lobby would choose it.
struct BattleChoice {
    int level = 1;
    LEVEL_DIFFICULT difficult = LEVEL_DIFFICULT::NORMAL;
    bool endless = false;
};

// The game started the way its executable starts it, headless unless a test gives it a window: a
// data folder of its own (the player's disk, removed afterwards), the game's templates and scenes,
// the start scene with the app root that loads the saved progress, then a battle scene. Every frame
// advances the clocks by the same time (1/60 s unless asked otherwise); the engine's random source
// starts from the given seed, so a battle replays the same way as far as the game is deterministic.
class PlayerGame final {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit PlayerGame(std::uint32_t seed = 1, double frameSeconds = kFrameSeconds);
    // A fresh data folder as the game's own start makes it; the caller removes it.
    static std::filesystem::path NewFolder();
    // Over a folder that another run left behind (a killed one): it stays when the game quits.
    PlayerGame(std::uint32_t seed, std::filesystem::path folder);
    ~PlayerGame();
    PlayerGame(const PlayerGame&) = delete;
    PlayerGame& operator=(const PlayerGame&) = delete;

    // The saved progress; edits before a battle (equipment, hero, potions) stand for what the
    // lobby's screens would have done.
    UserProfileController& profile();
    engine::Runtime& runtime() { return *runtime_; }

    void startBattle(const BattleChoice& choice);
    void frame();
    double frameSeconds() const { return frameSeconds_; }
    // Quits and starts the game again over the same folder: what a new start reads is what was saved.
    void restart();

    const std::filesystem::path& dataFolder() const { return folder_; }

private:
    void boot();

    std::uint32_t seed_;
    double frameSeconds_;
    std::filesystem::path folder_;
    bool ownsFolder_ = true;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace test_player
