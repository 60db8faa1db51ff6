#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlApp.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/chest/ChestOpenController.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <cstdio>
#include <string>

// Pictures of the lobby's screens as the game draws them in its window, for looking at them at
// every window size: a returning player's lobby, reached through the start screen, then the
// screen asked for opened through its button. It needs a display: run it under xvfb-run
// (scripts/lobby_pictures does, at three sizes).
namespace {

using Kind = engine::CommandLine::Kind;
constexpr engine::CommandLine::Option kOptions[] = {
    {"--out", Kind::Text, "PATH", "the PNG to write (required)"},
    {"--screen", Kind::Text, "NAME", "lobby (default), settings, quit, freechest, chest, start"},
    {"--window", Kind::Text, "WxH", "window size (default 1280x720)"},
};

// Seconds of play to let a screen settle (count-ups, the chest's reveal).
constexpr double kSettle = 8.0;

} // namespace

int main(int argc, char** argv) {
    const engine::CommandLine args(argc, argv, kOptions);
    const auto out = args.value("--out");
    if (!args.ok() || args.helpRequested() || !out) {
        std::fprintf(stderr, "%s\n%s", args.ok() ? "lobby_picture: --out PATH is required" : args.error().c_str(),
                     engine::CommandLine::usage("lobby_picture", kOptions).c_str());
        return args.helpRequested() ? 0 : 2;
    }
    const std::string screen = args.value("--screen").value_or("lobby");
    engine::Log::setStderrEnabled(false);

    test_player::PlayerGame session(7);
    engine::Runtime& runtime = session.runtime();
    if (!engine::SdlApp::configure(runtime, args)) {
        std::fprintf(stderr, "lobby_picture: no window (run it under xvfb-run)\n");
        return 1;
    }
    test_player::TestPlayer player(session);
    if (screen != "start") {
        // A player past the first level, tutorial done, with a free chest waiting.
        PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, 6);
        PlayerPrefManager::SetIndexTUT(3);
        session.profile().UpdateCoinNormal(12500);
        session.profile().UpdateGemNormal(340);
        session.restart();
        if (!player.pressStart(10.0) || !player.playUntilLobby(10.0)) {
            std::fprintf(stderr, "lobby_picture: the start screen did not lead to the lobby\n");
            return 1;
        }
        player.playUntil([](const test_player::BattleView&) { return false; }, 2.0, test_player::Tactic::StandStill);
        const char* button = screen == "settings" ? "Setting" : screen == "freechest" ? "FreeChest" : nullptr;
        if (screen == "quit") player.back();
        if (screen == "chest") ChestOpenController::OpenChest(ID_CHEST::SUPER_CHEST, 10, false);
        if (button && !player.tapButton(button)) {
            std::fprintf(stderr, "lobby_picture: no button %s on screen\n", button);
            return 1;
        }
    }
    player.playUntil([](const test_player::BattleView&) { return false; }, kSettle, test_player::Tactic::StandStill);
    bool saved = false;
    runtime.system<engine::RenderSystem>().requestScreenshot(*out, 1, [&](bool ok) { saved = ok; });
    session.frame();
    if (!saved) {
        std::fprintf(stderr, "lobby_picture: could not write %s\n", out->c_str());
        return 1;
    }
    std::printf("lobby_picture: %s written to %s\n", screen.c_str(), out->c_str());
    return 0;
}
