#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyBulletManager.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlApp.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/save/UserProfileController.h"
#include "tests/player/driver/BossFight.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

// A picture of a battle in full swing, drawn by the game in its window: a story level played by
// the scripted test player (its hero kept whole) until the hero, several enemies and enemy
// bullets are on screen (and the archer's arrows, for the one hero who shoots), then that frame
// saved as a PNG. The game's own --screenshot can only
// show a new player's first battle, whose enemies don't shoot. It needs a display: run it under
// xvfb-run (scripts/battle_picture does).
namespace {

using Kind = engine::CommandLine::Kind;
constexpr engine::CommandLine::Option kOptions[] = {
    {"--out", Kind::Text, "PATH", "the PNG to write (required)"},
    {"--level", Kind::Count, "N", "story level 1..40 (default 2, whose big bats shoot)"},
    {"--hero", Kind::Count, "ID", "hero id (default 3, the archer)"},
    {"--hero-level", Kind::Count, "N", "the hero's level, which unlocks its skill slots (default 1)"},
    {"--seed", Kind::Count, "N", "the battle's random seed (default 3)"},
    {"--window", Kind::Text, "WxH", "window size (default 1280x720)"},
    {"--at", Kind::Count, "S", "picture the battle after S seconds of play, whatever is on screen"},
    {"--boss", Kind::Count, "S", "keep only the level's boss waves; picture the boss S seconds after it shows"},
    {"--panel", Kind::Text, "NAME", "picture a battle panel instead: pause, revive, gameover, cards, victory or endless"},
};

// World units either side of the hero that the battle camera shows.
constexpr float kOnScreen = 7.f;
// Enemy bullets this close to the hero (world units along x) fly over the open middle of the
// screen, clear of the controls.
constexpr float kInTheOpen = 3.f;
// Game seconds to wait for a frame worth showing.
constexpr double kPatience = 120.0;

struct BulletsInView {
    int hero = 0;
    int enemy = 0;
};

BulletsInView CountBullets(float heroX) {
    BulletsInView seen;
    const VlyBulletManager* bullets = engine::SceneSingleton<VlyBulletManager>::find();
    if (!bullets) return seen;
    for (std::size_t i = 0; i < bullets->slotCount(); ++i) {
        const VlyBullet* bullet = bullets->slot(i);
        if (!bullet || !bullet->shooting() || !bullet->object().activeInHierarchy()) continue;
        const float away = std::abs(bullet->object().transform().position().x - heroX);
        if (bullet->object().tag() == GameConst::GameTag::ENEMY_BULLET) {
            if (away <= kInTheOpen) ++seen.enemy;
        } else if (away <= kOnScreen) {
            ++seen.hero;
        }
    }
    return seen;
}

int EnemiesInView(const test_player::BattleView& view) {
    int count = 0;
    for (const auto& enemy : view.enemies) {
        if (std::abs(enemy.position.x - view.hero.position.x) <= kOnScreen) ++count;
    }
    return count;
}

// Plays on to the battle panel asked for and a few seconds more, so that it has grown in and
// counted or dealt what it shows; whether
// it showed. The hero falls for the revive offer and the game-over panel (given up), and wins
// with an end-game hero's blows for the cards and the victory.
bool PlayToPanel(test_player::TestPlayer& player, const std::string& name) {
    using test_player::Panel;
    using test_player::Tactic;
    const auto settle = [&] { player.playUntil([](const test_player::BattleView&) { return false; }, 3.0, Tactic::StandStill); };
    if (name == "pause") {
        player.playUntil([](const test_player::BattleView&) { return false; }, 3.0, Tactic::StandStill);
        player.tapButton("ButtonPause");
        settle();
        return player.view().panel == Panel::Pause;
    }
    const bool falls = name == "revive" || name == "gameover" || name == "endless";
    player.setInvulnerable(!falls);
    player.setMight(falls ? 0 : 5000);
    const Panel want = name == "revive"     ? Panel::Revive
                       : name == "gameover" ? Panel::GameOver
                       : name == "cards"    ? Panel::CardPick
                       : name == "endless"  ? Panel::EndlessResult
                                            : Panel::Victory;
    const bool shown = player.playUntil(
        [&](const test_player::BattleView& v) {
            if (v.panel == Panel::Revive && want != Panel::Revive) player.giveUp();
            if (v.panel == Panel::CardPick && want != Panel::CardPick) player.claimCards();
            player.closeAd();
            return v.panel == want;
        },
        300.0, falls ? Tactic::StandStill : Tactic::Fight);
    settle();
    return shown;
}

} // namespace

int main(int argc, char** argv) {
    const engine::CommandLine args(argc, argv, kOptions);
    const auto out = args.value("--out");
    if (!args.ok() || args.helpRequested() || !out) {
        std::fprintf(stderr, "%s\n%s", args.ok() ? "battle_picture: --out PATH is required" : args.error().c_str(),
                     engine::CommandLine::usage("battle_picture", kOptions).c_str());
        return args.helpRequested() ? 0 : 2;
    }
    const int level = args.intValue("--level").value_or(2);
    if (level < 1 || level > 40) {
        std::fprintf(stderr, "battle_picture: --level must be 1..40\n");
        return 2;
    }
    engine::Log::setStderrEnabled(false);

    test_player::PlayerGame session(static_cast<std::uint32_t>(args.intValue("--seed").value_or(3)));
    engine::Runtime& runtime = session.runtime();
    if (!engine::SdlApp::configure(runtime, args)) {
        std::fprintf(stderr, "battle_picture: no window (run it under xvfb-run)\n");
        return 1;
    }
    auto& render = runtime.system<engine::RenderSystem>();
    // Only the saved frame needs drawing; the frames before it are played, not shown.
    render.setDrawInterval(60);

    const int hero = args.intValue("--hero").value_or(3);
    UserProfileController& profile = session.profile();
    profile.UpdateHeroSelect(hero);
    for (int reached = 1; reached < args.intValue("--hero-level").value_or(1); ++reached) profile.UpdateLevelHero(hero);
    // What the lobby does after an upgrade: the skills the hero's level reaches, the first selected.
    profile.UnlockAllSkill();
    profile.SetSkillSelectDefault(hero);
    // A few of each potion, so their buttons are in the picture.
    for (ITEM_TYPE potion : {ITEM_TYPE::HP, ITEM_TYPE::ATTACK, ITEM_TYPE::DEFENSE}) profile.UpdateItem(potion, 3);
    test_player::TestPlayer player(session);
    player.setInvulnerable(true);
    const bool archer = hero == 3;
    if (archer) player.setReach(4.f);
    const auto boss = args.intValue("--boss");
    if (boss) test_player::KeepBossWaves(level, {test_player::kBatLord, test_player::kSkeletonKing, test_player::kAnubis});
    const auto panel = args.value("--panel");
    session.startBattle({level, LEVEL_DIFFICULT::NORMAL, panel && *panel == "endless"});
    if (panel) {
        if (!PlayToPanel(player, *panel)) {
            std::fprintf(stderr, "battle_picture: the %s panel never showed\n", panel->c_str());
            return 1;
        }
        bool written = false;
        render.requestScreenshot(*out, 1, [&](bool ok) { written = ok; });
        session.frame();
        std::printf("battle_picture: the %s panel written to %s\n", panel->c_str(), out->c_str());
        return written ? 0 : 1;
    }
    if (boss) {
        if (!player.playUntil([](const test_player::BattleView&) { return !test_player::LiveBosses().empty(); }, kPatience,
                              test_player::Tactic::Fight)) {
            std::fprintf(stderr, "battle_picture: level %d shows no boss within %.0f s\n", level, kPatience);
            return 1;
        }
    }

    const auto at = boss ? std::optional<int>(static_cast<int>(player.playedSeconds()) + *boss) : args.intValue("--at");
    const double patience = at ? *at + 1.0 : kPatience;
    const bool found = player.playUntil(
        [archer, at, &player](const test_player::BattleView& view) {
            if (at) return player.playedSeconds() >= *at;
            if (!view.hasHero || view.panel != test_player::Panel::None || EnemiesInView(view) < 2) return false;
            const BulletsInView bullets = CountBullets(view.hero.position.x);
            return bullets.enemy >= 1 && (bullets.hero >= 1 || !archer);
        },
        patience, archer ? test_player::Tactic::Shoot : test_player::Tactic::Fight);
    if (!found) {
        std::fprintf(stderr, "battle_picture: no frame with the hero, two enemies and %s within %.0f s\n",
                     archer ? "bullets of both sides" : "enemy bullets", patience);
        return 1;
    }
    bool saved = false;
    render.requestScreenshot(*out, 1, [&](bool ok) { saved = ok; });
    session.frame();
    if (!saved) {
        std::fprintf(stderr, "battle_picture: could not write %s\n", out->c_str());
        return 1;
    }
    std::printf("battle_picture: level %d at %.1f s of play written to %s\n", level, player.playedSeconds(),
                out->c_str());
    return 0;
}
