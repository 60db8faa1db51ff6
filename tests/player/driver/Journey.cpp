#include "tests/player/driver/Journey.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/StatsHeroController.h"
#include "hero_screens/upgrade/StatsHeroViewer.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "lobby/menu/UISceneMenuController.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"
#include "tests/support/LobbyHands.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace test_player {
namespace {

using testing_support::LobbyHands;

const std::string kBattle(GameConst::GameScene::SCENE_NAME_PLAY_NAME);
// The scene the executable opens first.
const std::string kStart("Start");
const std::string kEndless(GameConst::GameScene::SCENE_NAME_ENDLESS);
constexpr LEVEL_DIFFICULT kDifficulties[] = {LEVEL_DIFFICULT::NORMAL, LEVEL_DIFFICULT::HARD, LEVEL_DIFFICULT::HELL,
                                             LEVEL_DIFFICULT::EPIC};
constexpr double kDay = 24.0 * 3600.0;
// The journey proves the screens, not the battles' balance: its hero cannot fall and hits as one
// with end-game equipment, so that each battle is short.
constexpr int kMight = 5000;
constexpr const char* kJournal = "journey.journal";

UserProfileController& Profile() { return DataController::Instance()->UserProfile(); }
const DataPlayer& Data() { return Profile().dataPlayer(); }

std::string Scene() { return engine::Runtime::current().scenes().activeSceneName(); }

int HighestLevel(LEVEL_DIFFICULT difficult) { return PlayerPrefManager::GetMaxLevelPlayed(difficult); }

// The soak's hero fights the battle in front to its win and leaves it by the win's Menu button.
std::string WinAndLeave(Journey& journey) {
    TestPlayer& player = journey.player();
    player.setInvulnerable(true);
    player.setMight(kMight);
    const bool left = WinAndLeaveByMenu(player);
    player.setInvulnerable(false);
    if (!left) return "the battle was not won or its Menu button did not lead to the lobby";
    return journey.toLobby() ? "" : "the lobby kept a panel open";
}

// The lobby's Play, the difficulty's button on the map, the level's button and the popup's Play,
// then the battle to its win.
std::string PlayLevel(Journey& journey, int level, LEVEL_DIFFICULT difficult) {
    if (!journey.toLobby()) return "no lobby";
    if (!journey.tap("Play")) return "no Play in the lobby";
    journey.wait(0.2);
    if (!journey.tap(enumName(difficult))) return "the map shows no " + std::string(enumName(difficult));
    journey.wait(0.2);
    const int inZone = (level - 1) % 10 + 1;
    if (!journey.tap("Level" + std::to_string(inZone))) return "the map shows no level " + std::to_string(level);
    journey.wait(0.2);
    journey.reseed(level);
    if (!journey.tap("Play")) return "the level's popup shows no Play";
    TestPlayer& player = journey.player();
    if (!player.playUntil([](const BattleView&) { return Scene() == kBattle; }, 20.0, Tactic::StandStill)) {
        return "the battle never loaded";
    }
    return WinAndLeave(journey);
}

JourneyStep Level(int level, LEVEL_DIFFICULT difficult, double clockAt) {
    return {.name = "level " + std::to_string(level) + " " + std::string(enumName(difficult)),
            .clockAt = clockAt,
            .drawsAtRandom = true,
            .done = [=] { return HighestLevel(difficult) > level; },
            .play = [=](Journey& j) { return PlayLevel(j, level, difficult); }};
}

UpgradeController* HeroScreen() {
    return dynamic_cast<UpgradeController*>(
        UISceneMenuController::instance()->stack().Panel(static_cast<int>(IndexExtraUIObject::UPGRADE)));
}

std::string FirstBattle(Journey& journey) {
    TestPlayer& player = journey.player();
    journey.reseed(0);
    if (!player.pressStart(10.0)) return "the start screen never let the player in";
    if (Scene() != kBattle) return "a new player did not start in the first battle";
    return WinAndLeave(journey);
}

std::string UpgradeHero(Journey& journey) {
    if (!journey.toLobby() || !journey.tap("Upgrade")) return "no HEROES button";
    UpgradeController* screen = HeroScreen();
    if (!screen || LobbyHands::TopPanel() != static_cast<int>(IndexExtraUIObject::UPGRADE)) return "the hero screen did not open";
    if (!journey.player().press(screen->statHeroController->statsHeroViewer->btnUpgradeHero->button.get())) {
        return "the hero's upgrade is not on screen";
    }
    if (journey.toLobby()) return "";
    std::string open;
    for (int p : LobbyHands::OpenPanels()) open += " " + std::to_string(p);
    return "the hero screen did not close:" + open;
}

std::string OpenFreeChest(Journey& journey) {
    if (!journey.toLobby() || !journey.tap("FreeChest")) return "the free chest is not ready";
    journey.wait(12.0);
    if (!journey.tap("Claim")) return "the chest shows no Claim";
    return journey.toLobby() ? "" : "the chest did not close";
}

const std::vector<JourneyStep>& Steps() {
    static const std::vector<JourneyStep> steps = [] {
        std::vector<JourneyStep> s;
        s.push_back({.name = "first battle", .clockAt = 0.0, .drawsAtRandom = true,
                     .done = [] { return HighestLevel(LEVEL_DIFFICULT::NORMAL) > 1; }, .play = FirstBattle});
        s.push_back(Level(2, LEVEL_DIFFICULT::NORMAL, 600.0));
        s.push_back({.name = "hero upgrade", .clockAt = 1200.0,
                     .done = [] { return Data().levelHeroes.get(Data().idHeroCurrent, 1) > 1; }, .play = UpgradeHero});
        s.push_back({.name = "free chest", .clockAt = 3600.0, .drawsAtRandom = true,
                     .done = [] { return PlayerPrefManager::TimeOpenFreeChest() > 0; }, .play = OpenFreeChest});
        s.push_back(Level(3, LEVEL_DIFFICULT::NORMAL, 4200.0));
        s.push_back(Level(1, LEVEL_DIFFICULT::HARD, 4800.0));
        return s;
    }();
    return steps;
}

std::string JournalLine(std::string_view name, const Holdings& holdings) {
    std::ostringstream line;
    line << name;
    for (const auto& [what, amount] : holdings) line << '\t' << what << '=' << amount;
    line << '\n';
    return line.str();
}

// Appends and syncs: a kill leaves the journal whole up to its last full line.
void Note(const std::string& folder, const std::string& line) {
    const int fd = ::open((folder + "/" + kJournal).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    [[maybe_unused]] const auto written = ::write(fd, line.data(), line.size());
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool WinAndLeaveByMenu(TestPlayer& player) {
    const bool won = player.playUntil(
        [&](const BattleView& v) {
            if (v.panel == Panel::CardPick) player.claimCards();
            player.closeAd();
            return v.panel == Panel::Victory;
        },
        300.0, Tactic::Fight);
    if (!won) return false;
    PanelComplete& victory = *GUIManager::Instance().panelComplete;
    return player.playUntil([&](const BattleView&) { return victory.buttonMenu->object().activeSelf(); }, 30.0,
                            Tactic::StandStill) &&
           player.click(victory.buttonMenu.get()) && player.playUntilLobby(10.0);
}

Holdings HoldingsNow() {
    const DataPlayer& d = Data();
    Holdings h;
    h["gold"] = d.coin;
    h["gems"] = d.gem;
    h["energy"] = d.fuel;
    h["keys"] = d.key;
    long stones = 0, potions = 0, levels = 0, stars = 0, crafts = 0, heroLevels = 0, quests = 0;
    for (const auto& [id, amount] : d.stones) stones += amount;
    for (const auto& [item, amount] : d.itemAmounts) potions += amount;
    for (const auto& [id, owned] : d.stateEquip) crafts += owned ? 1 : 0;
    for (const auto& [id, level] : d.levelHeroes) heroLevels += level;
    const int levelCount = static_cast<int>(GameDatabase::Instance().levelConfigManager.listLevel.size());
    for (LEVEL_DIFFICULT difficult : kDifficulties) {
        levels += HighestLevel(difficult);
        for (int level = 1; level <= levelCount; ++level) stars += PlayerPrefManager::GetNumberStar(level, difficult);
    }
    for (const auto& [type, name] : EnumNames<TYPE_QUEST>::entries) quests += PlayerPrefManager::GetNumberClaimQuest(type);
    for (int id : PlayerPrefManager::GetIdDailyQuest().value_or(std::vector<int>{})) {
        quests += PlayerPrefManager::IsClaimDailyQuest(id) ? 1 : 0;
    }
    h["stones"] = stones;
    h["potions"] = potions;
    h["levels"] = levels;
    h["stars"] = stars;
    h["equipment"] = crafts;
    h["hero levels"] = heroLevels;
    h["quests"] = quests;
    h["login days"] = d.numberRoundLogin * 7L + d.indexDayRewardIndex;
    return h;
}

std::span<const JourneyStep> JourneySteps() { return Steps(); }

Journey::Journey(PlayerGame& game, TestPlayer& player, std::uint32_t seed)
    : game_(game), player_(player), seed_(seed),
      device_(std::make_shared<engine::ManualClock>(engine::DateTime())),
      tamperFree_(std::make_shared<engine::ManualClock>(engine::DateTime())) {
    const std::size_t next = StepsNoted(game_.dataFolder().string());
    setClock(next < JourneySteps().size() ? JourneySteps()[next].clockAt : JourneySteps().back().clockAt);
    engine::Clocks::setDevice(device_);
    engine::Clocks::setTamperFree(tamperFree_);
    // The game reads its clocks from the first frame on.
    game_.restart();
}

Journey::~Journey() { engine::Clocks::reset(); }

void Journey::setClock(double secondsAfterStart) {
    const engine::DateTime morning = engine::DateTime::fromCivil(2026, 12, 28, 9, 0, 0, engine::DateTimeKind::Local);
    device_->set(morning.addSeconds(secondsAfterStart));
    tamperFree_->set(morning.addSeconds(secondsAfterStart));
}

std::size_t Journey::StepsNoted(const std::string& folder) {
    std::ifstream in(folder + "/" + kJournal);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n'));
}

std::string Journey::play(std::size_t end) {
    const std::string folder = game_.dataFolder().string();
    const std::span<const JourneyStep> steps = JourneySteps();
    for (std::size_t i = StepsNoted(folder); i < std::min(end, steps.size()); ++i) {
        const JourneyStep& step = steps[i];
        setClock(step.clockAt);
        reseed(static_cast<int>(i));
        if (!step.done()) {
            if (std::string failure = step.play(*this); !failure.empty()) return std::string(step.name) + ": " + failure;
        }
        const Holdings now = HoldingsNow();
        Note(folder, JournalLine(step.name, now));
        if (onStep) onStep(i, now);
    }
    return "";
}

bool Journey::toLobby() {
    if (Scene() == kStart && !player_.pressStart(10.0)) return false;
    if (!player_.playUntilLobby(20.0)) return false;
    wait(0.3);
    // The screen's BACK button where it has one, as a player's thumb finds it, else the back key.
    for (int i = 0; i < 6 && !player_.lobby().openPanels.empty(); ++i) {
        if (!tap("Back")) player_.back();
        wait(0.3);
    }
    return player_.lobby().openPanels.empty();
}

void Journey::reseed(int salt) { engine::Random::seed(seed_ + static_cast<std::uint32_t>(salt) * 7919u); }

void Journey::wait(double seconds) {
    player_.playUntil([](const BattleView&) { return false; }, seconds, Tactic::StandStill);
}

bool Journey::tap(std::string_view name) { return player_.press(LobbyHands::Button(name)); }

} // namespace test_player
