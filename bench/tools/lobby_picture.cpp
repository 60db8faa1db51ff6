#include "engine/core/Clock.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Find.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/ui/CurrencyFlyIn.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/chest/ChestOpenController.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <cstdio>
#include <string>
#include <vector>

// Pictures of the lobby's screens as the game draws them in its window, for looking at them at
// every window size: a returning player's lobby, reached through the start screen, then the
// screen asked for opened through its button. It needs a display: run it under xvfb-run
// (scripts/lobby_pictures does, at three sizes).
namespace {

using Kind = engine::CommandLine::Kind;
constexpr engine::CommandLine::Option kOptions[] = {
    {"--out", Kind::Text, "PATH", "the PNG to write (required)"},
    {"--screen", Kind::Text, "NAME",
     "lobby (default), new, settings, quit, freechest, chest, chestopening, flyin, heroes, forge, start, loading, levels, "
     "levelpopup, starclaim, shop, energy, challenge, endless, dailylogin, quests, dailyquests, dailyshop"},
    {"--window", Kind::Text, "WxH", "window size (default 1280x720)"},
    {"--hero", Kind::Count, "ID", "the hero chosen (default 1): the heroes screen shows it"},
};

// Seconds of play to let a screen settle (count-ups, the chest's reveal).
constexpr double kSettle = 10.0;
// The loading scene holds for 2 s before the battle: taken halfway. Fly-ins are taken in flight.
constexpr double kLoadingShown = 1.0;
constexpr double kInFlight = 0.6;
// The chest panel is also taken as its chest opens, the lid tipping back.
constexpr double kChestOpening = 0.45;

// Where the fly-ins start: the lobby's free-chest button, a reward's usual place on screen.
engine::Vec3 flyInStart() {
    for (engine::ui::Button* button : engine::findObjectsOfType<engine::ui::Button>()) {
        if (button->object().name() == "FreeChest") return CurrencyFlyIn::WorldPointOf(button->object().transform());
    }
    return {};
}

// Names every shown text drawn under 3 % of the window's height; the count of them.
int SmallTexts() {
    const float least = 0.03f * static_cast<float>(engine::Screen::height());
    int small = 0;
    for (const engine::ui::Text* text : engine::findObjectsOfType<engine::ui::Text>()) {
        const engine::ui::Canvas* canvas = engine::ui::rectTransformOf(text->object()).canvas();
        if (text->text().empty() || text->color().a <= 0.f || !canvas) continue;
        const float pixels = text->displayedFontSize() * canvas->rootCanvas()->scaleFactor();
        if (pixels >= least) continue;
        ++small;
        std::printf("lobby_picture: \"%s\" (%s) drawn at %.1f px, under 3 %% of the height (%.1f px)\n",
                    text->text().c_str(), text->object().name().c_str(), pixels, least);
    }
    return small;
}

// The buttons a player presses in the lobby to reach a screen, in order.
std::vector<std::string> PathTo(const std::string& screen) {
    if (screen == "settings") return {"Setting"};
    if (screen == "freechest") return {"FreeChest"};
    if (screen == "heroes") return {"Upgrade"};
    if (screen == "forge") return {"Craft"};
    if (screen == "quests") return {"Quest"};
    if (screen == "dailyquests") return {"DailyQuest"};
    if (screen == "dailyshop") return {"DailyShop"};
    if (screen == "levels") return {"Play"};
    if (screen == "levelpopup") return {"Play", "Level2"};
    if (screen == "starclaim") return {"Play", "Chest0"};
    if (screen == "shop") return {"Shop"};
    if (screen == "challenge") return {"Challenge"};
    if (screen == "endless") return {"Challenge", "Endless"};
    return {};
}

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
    if (screen != "start") {
        // A player past the first level, tutorial done, with a free chest waiting and pieces for
        // the hero screen's list, one of them worn; the game starts again over that save.
        PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, 6);
        PlayerPrefManager::SetIndexTUT(3);
        // The new-hero announcement opens once per installation: only its own picture shows it.
        if (screen != "new") PlayerPrefManager::SetNewVersion(GameConfig::Version::versionNew);
        session.profile().UpdateCoinNormal(12500);
        session.profile().UpdateGemNormal(340);
        for (int id : {1, 2, 7, 10, 24}) session.profile().UpdateStateEquipment(id);
        session.profile().UpdateEquipSelected(1, EQUIPMENT_TYPE::HELMET, 1);
        // Stones for the forge's first pieces, and a craft under way.
        for (int stone = 1; stone <= 6; ++stone) session.profile().UpdateStone(stone, 4);
        PlayerPrefManager::SetTimeStartCraft(3, engine::Clocks::tamperFree().now());
        // The calendar opens at the first lobby entry of a day; the other screens come after it.
        PlayerPrefManager::SetToDayClaimReward(screen != "dailylogin");
        if (const auto hero = args.intValue("--hero")) session.profile().UpdateHeroSelect(*hero);
        session.restart();
    }
    // The window goes to the runtime that plays (a restart makes a new one).
    engine::Runtime& runtime = session.runtime();
    if (!engine::SdlApp::configure(runtime, args)) {
        std::fprintf(stderr, "lobby_picture: no window (run it under xvfb-run)\n");
        return 1;
    }
    test_player::TestPlayer player(session);
    if (screen != "start") {
        if (!player.pressStart(10.0) || !player.playUntilLobby(10.0)) {
            std::fprintf(stderr, "lobby_picture: the start screen did not lead to the lobby\n");
            return 1;
        }
        player.playUntil([](const test_player::BattleView&) { return false; }, 2.0, test_player::Tactic::StandStill);
        if (screen == "quit") player.back();
        if (screen == "chest" || screen == "chestopening") ChestOpenController::OpenChest(ID_CHEST::SUPER_CHEST, 10, false);
        if (screen == "energy") EventMainMenuManager::instance()->OnClickOpenExtraPanel(static_cast<int>(IndexExtraUIObject::FUEL_PACK), false, true);
        if (screen == "loading") {
            runtime.scenes().loadAsync(std::string(GameConst::GameScene::SCENE_NAME_LOADING));
        }
        if (screen == "flyin") {
            for (const REWARD reward : {REWARD::GOLD, REWARD::GEM, REWARD::FUEL}) RewardFlyIn::Fly(reward, flyInStart(), 10);
        }
        for (const std::string& button : PathTo(screen)) {
            if (!player.tapButton(button)) {
                std::fprintf(stderr, "lobby_picture: no button %s on screen\n", button.c_str());
                return 1;
            }
            player.playUntil([](const test_player::BattleView&) { return false; }, 0.5, test_player::Tactic::StandStill);
        }
    }
    // Ten super chests deal about twenty cards, one each half second, before the buttons show.
    const double settle = screen == "loading" ? kLoadingShown
                          : screen == "flyin" ? kInFlight
                          : screen == "chestopening" ? kChestOpening
                          : screen == "chest" ? 2 * kSettle
                                              : kSettle;
    player.playUntil([](const test_player::BattleView&) { return false; }, settle, test_player::Tactic::StandStill);
    bool saved = false;
    runtime.system<engine::RenderSystem>().requestScreenshot(*out, 1, [&](bool ok) { saved = ok; });
    session.frame();
    if (!saved) {
        std::fprintf(stderr, "lobby_picture: could not write %s\n", out->c_str());
        return 1;
    }
    std::printf("lobby_picture: %s written to %s, %d texts under 3 %% of the height\n", screen.c_str(), out->c_str(),
                SmallTexts());
    return 0;
}
