#include "app/RegisterGame.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/save/PlayerPrefManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/ui/AbsNotify.h"
#include "lobby/chest/ChestOpenController.h"
#include "lobby/levels/SelectLevelManager.h"
#include "lobby/menu/UISceneMenuController.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kMenu(GameConst::GameScene::SCENE_NAME_MAIN_MENU);

// A returning player's game on the null backend, its data folder of its own, stopped at the
// start scene; the log stays quiet so that it does not time itself.
class LobbyGame final {
public:
    LobbyGame() : folder_(fs::temp_directory_path() / ("zh-lobby-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Paths::setDataDir(folder_.string());
        engine::Log::setStderrEnabled(false);
        runtime = std::make_unique<engine::Runtime>();
        engine::Templates::clear();
        engine::SceneManager::unregisterAll();
        RegisterGame();
        runtime->scenes().loadNow("Start");
        PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, 6);
        PlayerPrefManager::SetIndexTUT(3);
        // Today's login claimed and the new hero seen: nothing opens at the entry, so a request
        // opens its panel at once.
        PlayerPrefManager::SetToDayClaimReward(true);
        PlayerPrefManager::SetNewVersion(GameConfig::Version::versionNew);
    }
    ~LobbyGame() {
        runtime.reset();
        engine::Prefs::resetInstance();
        engine::Paths::reset();
        engine::Log::setStderrEnabled(true);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    LobbyGame(const LobbyGame&) = delete;
    LobbyGame& operator=(const LobbyGame&) = delete;

    void enter() {
        runtime->scenes().loadNow(kMenu);
        runtime->step();
    }

    std::unique_ptr<engine::Runtime> runtime;

private:
    fs::path folder_;
};

// Entering the lobby: the scene built, the lobby root and its screen made and set up, the first
// frame run. Target: under 15 ms.
void BM_EnterMainMenuToItsFirstFrame(benchmark::State& state) {
    LobbyGame game;
    for (auto _ : state) game.enter();
    if (!UISceneMenuController::instance()) state.SkipWithError("no lobby");
}
BENCHMARK(BM_EnterMainMenuToItsFirstFrame)->Unit(benchmark::kMillisecond);

// An idle lobby frame: the hero's skeleton, the counters, the free buttons' refresh and the draw
// list on the null backend. Target: under 0.3 ms.
void BM_IdleLobbyFrame(benchmark::State& state) {
    LobbyGame game;
    game.enter();
    for (int i = 0; i < 120; ++i) game.runtime->step();
    for (auto _ : state) game.runtime->step();
}
BENCHMARK(BM_IdleLobbyFrame)->Unit(benchmark::kMicrosecond);

// The chest panel's first opening of ten super chests: the panel made from its template, the
// ten draws merged and granted in one save, the cards made. Target: under 3 ms.
void BM_FirstChestPanelForTenSuperChests(benchmark::State& state) {
    LobbyGame game;
    for (auto _ : state) {
        state.PauseTiming();
        game.enter();
        state.ResumeTiming();
        ChestOpenController::OpenChest(ID_CHEST::SUPER_CHEST, 10, false);
    }
}
BENCHMARK(BM_FirstChestPanelForTenSuperChests)->Unit(benchmark::kMillisecond);

// A panel's first opening from the lobby: the panel made from its template, set up and filled
// for a returning player at zone 1.
void FirstOpening(benchmark::State& state, IndexExtraUIObject index) {
    LobbyGame game;
    for (auto _ : state) {
        state.PauseTiming();
        game.enter();
        state.ResumeTiming();
        EventMainMenuManager::instance()->OnClickOpenExtraPanel(static_cast<int>(index), false, false);
    }
    UISceneMenuController* menu = UISceneMenuController::instance();
    if (!menu || !menu->stack().Panel(static_cast<int>(index))) state.SkipWithError("the panel did not open");
}

// The level map's first opening: ten level buttons, the zone's stars and chests, the popups
// built inside it. Target: under 3 ms.
void BM_FirstLevelMapOpening(benchmark::State& state) { FirstOpening(state, IndexExtraUIObject::SELECT_LEVEL); }
BENCHMARK(BM_FirstLevelMapOpening)->Unit(benchmark::kMillisecond);

// The shop's first opening: its three tabs of gold, chest and potion cells. Target: under 3 ms.
void BM_FirstShopOpening(benchmark::State& state) { FirstOpening(state, IndexExtraUIObject::SHOP); }
BENCHMARK(BM_FirstShopOpening)->Unit(benchmark::kMillisecond);

// A page turn of the open level map, to the next zone or back: its ten buttons, stars, marker,
// chests and background redrawn. Target: under 0.5 ms.
void BM_LevelMapZonePageTurn(benchmark::State& state) {
    LobbyGame game;
    game.enter();
    EventMainMenuManager::instance()->OnClickOpenExtraPanel(static_cast<int>(IndexExtraUIObject::SELECT_LEVEL), false, false);
    auto* map = dynamic_cast<SelectLevelManager*>(UISceneMenuController::instance()->stack().Panel(
        static_cast<int>(IndexExtraUIObject::SELECT_LEVEL)));
    if (!map) {
        state.SkipWithError("no level map");
        return;
    }
    bool forward = true;
    for (auto _ : state) {
        if (forward) map->OnSelectNextZone();
        else map->OnSelectPreviousZone();
        forward = !forward;
    }
}
BENCHMARK(BM_LevelMapZonePageTurn)->Unit(benchmark::kMicrosecond);

// The lobby's three reward badges set up as the lobby screen sets them up, the daily-quest
// refresh of a new day included (its flag cleared each time). Target: under 2 ms.
void BM_RewardBadgesSetUpWithTheDailyRefresh(benchmark::State& state) {
    LobbyGame game;
    game.enter();
    engine::ui::Canvas& canvas = engine::ui::createCanvas("Badges");
    const std::string_view paths[] = {GameConfig::GamePath::NOTIFY_DAILY_LOGIN, GameConfig::GamePath::NOTIFY_QUEST,
                                      GameConfig::GamePath::NOTIFY_DAILY_QUEST};
    for (auto _ : state) {
        state.PauseTiming();
        PlayerPrefManager::SetToDayRefreshQuestDaily(false);
        state.ResumeTiming();
        for (std::string_view path : paths) {
            engine::Object* badge = engine::Templates::instantiate(path, &canvas.object());
            badge->getComponent<AbsNotify>()->Init();
            state.PauseTiming();
            engine::Object::destroy(badge);
            // Destroying takes effect at the frame's end.
            game.runtime->step();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RewardBadgesSetUpWithTheDailyRefresh)->Unit(benchmark::kMillisecond);

// The first opening of a daily panel in a lobby just entered: the panel made from its template,
// set up and filled (the daily shop draws its offers). Target: under 3 ms each.
void BM_FirstOpeningOfADailyPanel(benchmark::State& state) {
    LobbyGame game;
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        game.enter();
        state.ResumeTiming();
        UISceneMenuController::instance()->AddUIExtra(index, false, true);
    }
    if (!UISceneMenuController::instance()->stack().Panel(index)) state.SkipWithError("no panel");
}
BENCHMARK(BM_FirstOpeningOfADailyPanel)
    ->Arg(static_cast<int>(IndexExtraUIObject::DAILY_LOGIN))
    ->Arg(static_cast<int>(IndexExtraUIObject::QUEST))
    ->Arg(static_cast<int>(IndexExtraUIObject::DAILY_QUEST))
    ->Arg(static_cast<int>(IndexExtraUIObject::DAILY_SHOP))
    ->Unit(benchmark::kMillisecond);

} // namespace
