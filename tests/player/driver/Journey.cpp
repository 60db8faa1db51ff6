/*
 * Takes a player through a fixed list of steps by pressing the game's own buttons, and notes each
 * finished step in a journal beside the save. Journey::play begins at the step whose index equals
 * the number of journal lines, sets the clocks and the random source, plays the step unless its
 * result is already saved, then writes its line. The step functions share one convention: an empty
 * string means the step went through and the lobby is clear again, other text is the reason it
 * failed. That line count alone ties a data folder to its place in the list, so the order of the
 * steps matters.
 */
#include "tests/player/driver/Journey.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "engine/core/Clock.h"
#include "engine/core/Find.h"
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
#include "hero_screens/forge/CraftController.h"
#include "hero_screens/forge/CraftDetailController.h"
#include "hero_screens/forge/CraftDetailViewer.h"
#include "hero_screens/forge/CraftFilterController.h"
#include "hero_screens/forge/CraftProcessing.h"
#include "hero_screens/equipment/EquipItem.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "hero_screens/equipment/EquipmentController.h"
#include "hero_screens/equipment/AutoEquipmentController.h"
#include "hero_screens/equipment/AutoEquipmentViewer.h"
#include "hero_screens/equipment/PanelDetailEquipController.h"
#include "hero_screens/equipment/PanelDetailEquipViewer.h"
#include "hero_screens/heroes/SkillAndInventoryController.h"
#include "foundation/save/CraftState.h"
#include "foundation/data/Equipment.h"
#include "hero_screens/skins/PanelSkinController.h"
#include "hero_screens/skins/SkinItem.h"
#include "hero_screens/skins/PanelDetailSkinController.h"
#include "hero_screens/skins/PanelDetailSkinViewer.h"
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
// HoldingsNow sums levels and stars over this list, so a difficulty left out of it would go
// uncounted.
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
    // Undone whether or not the battle was won: the endless step ends only when the hero falls.
    // The might is left as set.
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
    // The map names its buttons by place within a group of ten: level 10 is Level10, level 11 is
    // Level1 again.
    const int inZone = (level - 1) % 10 + 1;
    if (!journey.tap("Level" + std::to_string(inZone))) return "the map shows no level " + std::to_string(level);
    journey.wait(0.2);
    journey.reseed(level);
    if (!journey.tap("Play")) return "the level's popup shows no Play";
    // A false tap is the ordinary case here: no such question came up and the battle is already
    // loading.
    if (journey.tap("YesButton")) {
        // Short of energy: the energy shop it offers, its free video, then Play again.
        if (!journey.tap("Watch")) return "the energy shop offers no free video";
        journey.wait(1.0);
        journey.tap("Close");
        journey.wait(0.3);
        if (!journey.tap("Play")) return "the level's popup shows no Play after the energy shop";
    }
    TestPlayer& player = journey.player();
    // WinAndLeave acts on the battle in front, so the scene must have changed before it is called.
    if (!player.playUntil([](const BattleView&) { return Scene() == kBattle; }, 20.0, Tactic::StandStill)) {
        return "the battle never loaded";
    }
    return WinAndLeave(journey);
}

// The lambdas capture by value because the step is kept in a static list long after these
// parameters are gone. The step counts as done once the highest level is above its own: for level
// 2, from 3 on.
JourneyStep Level(int level, LEVEL_DIFFICULT difficult, double clockAt) {
    return {.name = "level " + std::to_string(level) + " " + std::string(enumName(difficult)),
            .clockAt = clockAt,
            .drawsAtRandom = true,
            .done = [=] { return HighestLevel(difficult) > level; },
            .play = [=](Journey& j) { return PlayLevel(j, level, difficult); }};
}

// Null when the stack gives no panel or one of another type, so callers test it before going into
// its members.
UpgradeController* HeroScreen() {
    return dynamic_cast<UpgradeController*>(
        UISceneMenuController::instance()->stack().Panel(static_cast<int>(IndexExtraUIObject::UPGRADE)));
}

std::string FirstBattle(Journey& journey) {
    TestPlayer& player = journey.player();
    // Seeded before the start screen is pressed, since that press leads straight into the battle
    // with no popup in between.
    journey.reseed(0);
    if (!player.pressStart(10.0)) return "the start screen never let the player in";
    if (Scene() != kBattle) return "a new player did not start in the first battle";
    return WinAndLeave(journey);
}

std::string UpgradeHero(Journey& journey) {
    if (!journey.toLobby() || !journey.tap("Upgrade")) return "no HEROES button";
    UpgradeController* screen = HeroScreen();
    // The pointer alone does not tell that the screen is in front, so the top panel is compared as
    // well.
    if (!screen || LobbyHands::TopPanel() != static_cast<int>(IndexExtraUIObject::UPGRADE)) return "the hero screen did not open";
    if (!journey.player().press(screen->statHeroController->statsHeroViewer->btnUpgradeHero->button.get())) {
        return "the hero's upgrade is not on screen";
    }
    return journey.toLobby() ? "" : "the hero screen did not close";
}

std::string OpenFreeChest(Journey& journey) {
    if (!journey.toLobby() || !journey.tap("FreeChest")) return "the free chest is not ready";
    // tap looks for its button only once, so the chest's opening has to be over before Claim is
    // looked for.
    journey.wait(12.0);
    if (!journey.tap("Claim")) return "the chest shows no Claim";
    return journey.toLobby() ? "" : "the chest did not close";
}

CraftController* Forge() {
    return dynamic_cast<CraftController*>(
        UISceneMenuController::instance()->stack().Panel(static_cast<int>(IndexExtraUIObject::CRAFT)));
}

bool AnyCraft(CRAFT_STATE state) {
    for (const Equipment& e : GameDatabase::Instance().equipConfigManager.GetAllEquipments()) {
        if (CraftState::Of(e) == state) return true;
    }
    return false;
}

// Counts for the current hero only. A negative id is an empty slot while 0 is a piece: ids 4, -1
// and 0 give 2. A hero without an entry gives 0.
long PiecesWorn() {
    long worn = 0;
    if (const auto* slots = Data().equipSelect.find(Data().idHeroCurrent)) {
        for (const auto& [slot, id] : *slots) worn += id >= 0 ? 1 : 0;
    }
    return worn;
}

bool Shown(const engine::ui::Button* button) { return button && button->object().activeInHierarchy() && button->interactable(); }

// The forge's list under each of its filters, item by item, until one whose popup takes the craft
// (the stones and gold at hand allow it); the popup of each other item closed again.
std::string TryCraft(Journey& journey) {
    if (!journey.toLobby() || !journey.tap("Craft")) return "no FORGE button";
    CraftController* forge = Forge();
    if (!forge) return "the forge did not open";
    CraftDetailViewer& popup = *forge->craftDetailController->craftDetailViewer;
    for (const char* filter : {"All", "HELMET", "ARMOR", "BOOT", "GLOVE", "RING", "AMULET"}) {
        // The result is ignored: if a filter cannot be tapped, the list is gone through as it
        // stands.
        journey.tap(filter);
        for (const auto& cell : forge->craftFilterController->equipmentViewer->equipItems) {
            // Pressing the cell opens its popup, so the checks below concern this item. Empty and
            // hidden cells are passed over.
            if (!cell || !cell->object().activeInHierarchy() || !journey.player().press(cell->btnEquip.get())) continue;
            // The saved craft state decides, not the press: a press the button accepts without
            // starting a craft counts as a refusal, and the search goes on.
            if (Shown(popup.btnCraft.get()) && journey.player().press(popup.btnCraft.get()) && AnyCraft(CRAFT_STATE::RUNNING)) {
                return journey.toLobby() ? "" : "the forge did not close";
            }
            // Back is sent only while the popup is still open; without one it would act on the
            // forge itself and end the search.
            if (forge->craftDetailController->object().activeSelf()) {
                journey.player().back();
                journey.wait(0.3);
            }
        }
    }
    return "nothing in the forge could be crafted with what the player holds";
}

// As a player short of stones does: level 1 again for its drops until the forge takes a craft.
std::string StartCraft(Journey& journey) {
    std::string failure = TryCraft(journey);
    // One try comes first, then at most six replays with a try after each, so seven tries in all.
    // A failed try may leave the forge open, which PlayLevel clears by going to the lobby first. A
    // replay that fails ends the step with its own reason; otherwise the last try's reason is
    // returned.
    for (int replay = 0; replay < 6 && !failure.empty(); ++replay) {
        if (std::string lost = PlayLevel(journey, 1, LEVEL_DIFFICULT::NORMAL); !lost.empty()) return lost;
        failure = TryCraft(journey);
    }
    return failure;
}

std::string ClaimCraft(Journey& journey) {
    if (!journey.toLobby() || !journey.tap("Craft")) return "no FORGE button";
    CraftController* forge = Forge();
    if (!forge) return "the forge did not open";
    // Nothing is waited for here. The step's clock stands three hours after the craft step's,
    // 16200 seconds against 5400, and that jump takes the place of the wait.
    if (!journey.player().press(forge->craftFilterController->craftProcessing->btnClaim.get())) return "the craft shows no Claim";
    return journey.toLobby() ? "" : "the forge did not close";
}

// The hero screen: the crafted piece worn from the list's detail, then auto-equip for the rest.
std::string Equip(Journey& journey) {
    if (!journey.toLobby() || !journey.tap("Upgrade")) return "no HEROES button";
    UpgradeController* screen = HeroScreen();
    if (!screen) return "the hero screen did not open";
    EquipmentViewer& list = *screen->skillAndInventoryController->equipController->equipmentViewer;
    bool worn = false;
    for (const auto& cell : list.equipItems) {
        // Once a piece is worn the remaining cells are skipped, which leaves them to auto-equip.
        if (worn || !cell || !cell->object().activeInHierarchy()) continue;
        // The first press opens the piece's detail and the second, made only if the first was
        // taken, wears it.
        worn = journey.player().press(cell->btnEquip.get()) &&
               journey.player().press(screen->detailEquipController->detailEquipViewer->btnSelect.get());
    }
    if (!worn) return "no piece in the hero's list could be worn";
    // Optional: one worn piece already fulfils the step, so a missing auto-equip or confirm button
    // is not reported.
    if (journey.player().press(list.btnAutoEquip.get())) journey.player().press(screen->autoEquipController->autoEquipViewer->btnConfirm.get());
    return journey.toLobby() ? "" : "the hero screen did not close";
}

// The Paladin's skin that five videos win, worn once won.
constexpr int kVideoSkin = 3;

std::string WinSkin(Journey& journey) {
    if (!journey.toLobby() || !journey.tap("Upgrade")) return "no HEROES button";
    UpgradeController* screen = HeroScreen();
    if (!screen || !journey.player().click(screen->skillAndInventoryController->btnSkin.get())) return "no skin tab";
    journey.wait(0.2);
    // The cast is unchecked, so skinController must hold a PanelSkinController.
    auto& skins = static_cast<PanelSkinController&>(*screen->skillAndInventoryController->skinController);
    SkinItem* cell = nullptr;
    // Matched by skin id rather than by position, and only among the cells shown now.
    for (int i = 0; i < skins.cells().shown(); ++i) {
        if (skins.cells().at(i)->idSkin == kVideoSkin) cell = skins.cells().at(i);
    }
    if (!cell || !journey.player().press(cell->btnInfo.get())) return "the video skin is not listed";
    PanelDetailSkinViewer& detail = *screen->detailSkinController->detailSkinViewer;
    // Each pass watches one video or makes the claim, so five videos and a claim need six of the
    // eight passes. A video that does not raise the count within five seconds uses up a pass
    // without failing the step. On a resumed journey with the skin already unlocked the loop is
    // skipped and only the wearing remains.
    for (int video = 0; video < 8 && !PlayerPrefManager::IsUnlockSkin(kVideoSkin); ++video) {
        const int watched = PlayerPrefManager::GetAmountAdsGetSkin(kVideoSkin);
        if (journey.player().press(detail.btnUnlock.get())) {
            // Waits for the saved count to pass the one read before the press, for example from 2
            // to 3, so that the next pass does not press again for the same video.
            journey.player().playUntil([watched](const BattleView&) { return PlayerPrefManager::GetAmountAdsGetSkin(kVideoSkin) > watched; },
                                       5.0, Tactic::StandStill);
        } else if (!journey.player().press(detail.btnClaim.get())) {
            return "the skin's detail offers neither a video nor its claim";
        }
    }
    if (!PlayerPrefManager::IsUnlockSkin(kVideoSkin)) return "five videos did not win the skin";
    journey.player().press(detail.btnClose.get());
    if (!journey.player().press(cell->btnSelect.get())) return "the won skin cannot be worn";
    return journey.toLobby() ? "" : "the hero screen did not close";
}

// The first lobby entry of the new day: its calendar opens by itself.
std::string ClaimLogin(Journey& journey) {
    // The panels are left open here, because closing them would also dismiss the calendar this
    // step is after.
    if (!journey.toLobby(false)) return "no lobby";
    if (LobbyHands::TopPanel() != static_cast<int>(IndexExtraUIObject::DAILY_LOGIN) && !journey.tap("DailyLogin")) {
        return "the day's calendar did not open";
    }
    if (!journey.tap("Claim")) return "the calendar shows no Claim";
    journey.wait(2.5);
    // The result is ignored: if this button is not there, toLobby closes what is still open.
    journey.tap("ClaimClose");
    return journey.toLobby() ? "" : "the calendar did not close";
}

// Every claim a quest panel offers.
std::string ClaimQuests(Journey& journey, std::string_view panel) {
    if (!journey.toLobby() || !journey.tap(panel)) return "no " + std::string(panel) + " button";
    // The limit of 20 ends the loop even if a claim button stays on screen after its press. One
    // claim is enough for the step to succeed.
    int claimed = 0;
    while (claimed < 20 && journey.tap("ClaimQuest")) ++claimed;
    if (claimed == 0) return "nothing to claim";
    return journey.toLobby() ? "" : "the quests did not close";
}

bool AnyDailyQuestClaimed() {
    // Without a saved list of daily quests the loop runs over an empty one and the answer is
    // false.
    for (int id : PlayerPrefManager::GetIdDailyQuest().value_or(std::vector<int>{})) {
        if (PlayerPrefManager::IsClaimDailyQuest(id)) return true;
    }
    return false;
}

// Goes through the enum's name table to reach each quest type listed there; the name itself is not
// used.
bool AnyAchievementClaimed() {
    for (const auto& [type, name] : EnumNames<TYPE_QUEST>::entries) {
        if (PlayerPrefManager::GetNumberClaimQuest(type) > 0) return true;
    }
    return false;
}

std::string BuyInDailyShop(Journey& journey) {
    if (!journey.toLobby() || !journey.tap("DailyShop")) return "no DAILY SHOP button";
    if (!journey.tap("Buy")) return "the daily shop offers nothing to buy";
    return journey.toLobby() ? "" : "the daily shop did not close";
}

// The challenge card's endless mode, played until the hero falls (no revive), then its result's
// Menu button.
std::string PlayEndless(Journey& journey) {
    if (!journey.toLobby() || !journey.tap("Challenge")) return "no CHALLENGE button";
    if (!journey.tap("Endless")) return "the challenge panel shows no endless mode";
    // A salt of 100 keeps this run apart from the step indexes, 0 to 16, and the level numbers, 1
    // to 5, that seed the other steps.
    journey.reseed(100);
    if (!journey.tap("Play")) return "the endless popup shows no Play";
    TestPlayer& player = journey.player();
    if (!player.playUntil([](const BattleView&) { return Scene() == kEndless; }, 20.0, Tactic::StandStill)) {
        return "the endless battle never loaded";
    }
    // The hero stands still without invulnerability so that the run comes to an end. Revives are
    // refused and ads closed inside the condition, because either can appear at any point of the
    // run.
    const bool ended = player.playUntil(
        [&](const BattleView& v) {
            if (v.panel == Panel::Revive) player.giveUp();
            player.closeAd();
            return v.panel == Panel::EndlessResult;
        },
        300.0, Tactic::StandStill);
    if (!ended) return "the endless run never ended";
    PanelFinishEndless& result = *GUIManager::Instance().panelFinishEndless;
    // Its Menu button takes taps once the result has grown in.
    long frames = 0;
    player.playUntil(
        [&](const BattleView&) {
            player.closeAd();
            // Tapped again every 30 frames until the lobby shows, so taps made too early cost
            // nothing but time. Whether it worked is left to toLobby below.
            if (++frames % 30 == 0) player.click(result.buttonMenu.get());
            return player.lobby().inLobby;
        },
        30.0, Tactic::StandStill);
    return journey.toLobby() ? "" : "the endless result did not lead to the lobby";
}

// Built once, on the first call, and kept for the whole process. Inserting, removing or moving a
// step changes which one an existing journal's line count points to. The clock values do not go
// backwards from one step to the next.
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
        // A craft already claimed counts as well as one still running, so a resumed journey does
        // not start a second one.
        s.push_back({.name = "forge craft", .clockAt = 5400.0, .drawsAtRandom = true,
                     .done = [] { return AnyCraft(CRAFT_STATE::RUNNING) || AnyCraft(CRAFT_STATE::OWNED); }, .play = StartCraft});
        // The clock moved on past any common piece's wait.
        s.push_back({.name = "forge claim", .clockAt = 5400.0 + 3.0 * 3600.0,
                     .done = [] { return AnyCraft(CRAFT_STATE::OWNED); }, .play = ClaimCraft});
        s.push_back({.name = "equip", .clockAt = 5400.0 + 3.0 * 3600.0,
                     .done = [] { return PiecesWorn() > 0; }, .play = Equip});
        // Done means worn, not just unlocked: a kill between the two brings the step back to
        // finish the wearing.
        s.push_back({.name = "skin by videos", .clockAt = 5400.0 + 3.0 * 3600.0,
                     .done = [] { return Data().skinHero.get(Data().idHeroCurrent, -1) == kVideoSkin; }, .play = WinSkin});
        // The next morning.
        s.push_back({.name = "daily login", .clockAt = kDay,
                     .done = [] { return PlayerPrefManager::ToDayClaimReward(); }, .play = ClaimLogin});
        s.push_back(Level(4, LEVEL_DIFFICULT::NORMAL, kDay + 600.0));
        s.push_back({.name = "daily quest", .clockAt = kDay + 1200.0, .done = AnyDailyQuestClaimed,
                     .play = [](Journey& j) { return ClaimQuests(j, "DailyQuest"); }});
        s.push_back({.name = "achievement", .clockAt = kDay + 1200.0, .done = AnyAchievementClaimed,
                     .play = [](Journey& j) { return ClaimQuests(j, "Quest"); }});
        s.push_back(Level(5, LEVEL_DIFFICULT::NORMAL, kDay + 1800.0));
        s.push_back({.name = "daily shop", .clockAt = kDay + 2400.0,
                     .done = [] { return PlayerPrefManager::GetStatePurchared(TYPE_DAILY_SHOP::STONE, RARITY::COMMON); },
                     .play = BuyInDailyShop});
        // Its `done` is always false, so until its line is in the journal the run is played again
        // from the start.
        s.push_back({.name = "endless", .clockAt = kDay + 3000.0, .drawsAtRandom = true, .done = [] { return false; },
                     .play = PlayEndless});
        return s;
    }();
    return steps;
}

// One step makes exactly one line, since StepsNoted counts line ends; a step name must therefore
// hold no line break. The map orders the amounts by name: gold 120 and gems 3 after "equip" give
// equip, gems=3, gold=120, parted by tabs.
std::string JournalLine(std::string_view name, const Holdings& holdings) {
    std::ostringstream line;
    line << name;
    for (const auto& [what, amount] : holdings) line << '\t' << what << '=' << amount;
    line << '\n';
    return line.str();
}

// Appends and syncs: a kill leaves the journal whole up to its last full line.
void Note(const std::string& folder, const std::string& line) {
    // O_APPEND keeps the lines of earlier runs and O_CREAT serves a fresh folder. If the file
    // cannot be opened the step simply stays unnoted.
    const int fd = ::open((folder + "/" + kJournal).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    // The line goes out in one write with its line end last, so a line cut short is not counted as
    // a finished step.
    [[maybe_unused]] const auto written = ::write(fd, line.data(), line.size());
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool WinAndLeaveByMenu(TestPlayer& player) {
    // Cards and ads are dealt with inside the condition, as they come up during the fight and
    // would otherwise stand in the way of the victory panel.
    const bool won = player.playUntil(
        [&](const BattleView& v) {
            if (v.panel == Panel::CardPick) player.claimCards();
            player.closeAd();
            return v.panel == Panel::Victory;
        },
        300.0, Tactic::Fight);
    if (!won) return false;
    PanelComplete& victory = *GUIManager::Instance().panelComplete;
    // The Menu button may still be inactive when the victory panel appears, so it is waited for
    // before the click. The chain stops at the first part that fails.
    return player.playUntil([&](const BattleView&) { return victory.buttonMenu->object().activeSelf(); }, 30.0,
                            Tactic::StandStill) &&
           player.click(victory.buttonMenu.get()) && player.playUntilLobby(10.0);
}

// Each name is set on every call, even at zero, so two snapshots hold the same keys and can be
// compared entry by entry.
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
    // Stars are asked for by level number from 1 to this count, which takes the levels to be
    // numbered without gaps.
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
    long skins = 0;
    for (const auto& [hero, skin] : d.skinHero) skins += skin;
    h["skins worn"] = skins; // the sum of the skin ids worn: any change shows
    h["pieces worn"] = PiecesWorn();
    // Rounds and days become one number that keeps growing when a new round starts: round 1 with
    // index 6 gives 13, round 2 with index 0 gives 14.
    h["login days"] = d.numberRoundLogin * 7L + d.indexDayRewardIndex;
    return h;
}

std::span<const JourneyStep> JourneySteps() { return Steps(); }

Journey::Journey(PlayerGame& game, TestPlayer& player, std::uint32_t seed)
    : game_(game), player_(player), seed_(seed),
      device_(std::make_shared<engine::ManualClock>(engine::DateTime())),
      tamperFree_(std::make_shared<engine::ManualClock>(engine::DateTime())) {
    // Three journal lines give index 3, the free chest, and its clock of 3600 seconds. With the
    // whole journal written the last step's clock is used, as no next step exists.
    const std::size_t next = StepsNoted(game_.dataFolder().string());
    setClock(next < JourneySteps().size() ? JourneySteps()[next].clockAt : JourneySteps().back().clockAt);
    engine::Clocks::setDevice(device_);
    engine::Clocks::setTamperFree(tamperFree_);
    // The game reads its clocks from the first frame on.
    game_.restart();
}

// The clocks were installed for the whole engine, so they are put back when the journey ends.
Journey::~Journey() { engine::Clocks::reset(); }

// Both clocks are moved together so that they agree. Day one starts at nine in the morning and its
// latest step comes 16200 seconds later, at half past one, so the date changes only with the steps
// from kDay on.
void Journey::setClock(double secondsAfterStart) {
    const engine::DateTime morning = engine::DateTime::fromCivil(2026, 12, 28, 9, 0, 0, engine::DateTimeKind::Local);
    device_->set(morning.addSeconds(secondsAfterStart));
    tamperFree_->set(morning.addSeconds(secondsAfterStart));
}

std::size_t Journey::StepsNoted(const std::string& folder) {
    // A folder without a journal leaves the stream unreadable and the text empty, which gives 0:
    // the journey starts at its first step.
    std::ifstream in(folder + "/" + kJournal);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n'));
}

std::string Journey::Seen() {
    std::string seen = "panels";
    for (int panel : LobbyHands::OpenPanels()) seen += " " + std::to_string(panel);
    seen += ", buttons";
    for (engine::ui::Button* button : engine::findObjectsOfType<engine::ui::Button>()) {
        // Lists only buttons that are active, drawn and take input, so a button missing from a
        // failure's message may exist but be hidden or disabled.
        if (button->interactable() && button->object().activeInHierarchy() && LobbyHands::Drawn(button->object())) {
            seen += " " + button->object().name();
        }
    }
    return seen;
}

std::string Journey::play(std::size_t end) {
    const std::string folder = game_.dataFolder().string();
    const std::span<const JourneyStep> steps = JourneySteps();
    // `end` is exclusive: with 3, steps 0 to 2 are played. An `end` at or below the noted count
    // plays nothing and returns the empty string.
    for (std::size_t i = StepsNoted(folder); i < std::min(end, steps.size()); ++i) {
        const JourneyStep& step = steps[i];
        setClock(step.clockAt);
        reseed(static_cast<int>(i));
        // Asked before playing only, not again afterwards, so each play function has to report its
        // own failure.
        if (!step.done()) {
            if (std::string failure = step.play(*this); !failure.empty()) return step.name + ": " + failure + " (" + Seen() + ")";
        }
        const Holdings now = HoldingsNow();
        // Noted even when the step was skipped as done; without its line the count would stay
        // behind and the next run would stop at the same step. A failed step returns above and
        // leaves no line.
        Note(folder, JournalLine(step.name, now));
        if (onStep) onStep(i, now);
    }
    return "";
}

bool Journey::toLobby(bool closePanels) {
    if (Scene() == kStart && !player_.pressStart(10.0)) return false;
    if (!player_.playUntilLobby(20.0)) return false;
    // Gives the panels offered on entering time to open, so that the loop below sees them.
    wait(0.3);
    if (!closePanels) return true;
    // The back key, as a phone's player closes a panel; where it does not, the panel's close
    // button, else the screen's BACK button.
    for (int i = 0; i < 8 && !player_.lobby().openPanels.empty(); ++i) {
        // The count taken before the back key shows whether it closed anything. If not, Close is
        // tried and then Back, and after eight passes the panels still open make the result false.
        const std::size_t open = player_.lobby().openPanels.size();
        player_.back();
        wait(0.3);
        if (player_.lobby().openPanels.size() < open) continue;
        if (!tap("Close")) tap("Back");
        wait(0.3);
    }
    return player_.lobby().openPanels.empty();
}

// Unsigned arithmetic, so a large sum wraps round instead of overflowing. Seed 5 with salt 2 gives
// 5 + 15838 = 15843, and salt 0 gives the seed itself.
void Journey::reseed(int salt) { engine::Random::seed(seed_ + static_cast<std::uint32_t>(salt) * 7919u); }

void Journey::wait(double seconds) {
    // The condition is never met, so playUntil runs for the full time; its result says nothing
    // here and is dropped.
    player_.playUntil([](const BattleView&) { return false; }, seconds, Tactic::StandStill);
}

// The button is looked up once, at the moment of the call, so callers wait beforehand for panels
// that take time to open.
bool Journey::tap(std::string_view name) { return player_.press(LobbyHands::Button(name)); }

} // namespace test_player
